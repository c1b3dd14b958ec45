import QtQuick
import QtQuick.Controls.Basic
import "components"
import "webpages.js" as WebPages
import com.brevane.fynu

// Shown while DNS is configured: restores the previous DNS (asking for the deactivation PIN
// when the resolver's profile demands one), or, for a configuration the user made, leads back
// to the configure screen.
Rectangle {
    id: restoreDns

    // The screen asks for the deactivation PIN.
    property bool pinMode: false
    // The PIN sent last was refused.
    property bool incorrectPin: false
    // Read once: later changes of the state reach the screen only through the Engine's signals.
    readonly property bool configuredByApp: VnEngine.isConfiguredByApp()
    readonly property int horizontalMargin: 16
    readonly property int labelHorizontalMargin: 60
    readonly property int topMargin: 32
    // A restore request is open.
    property bool restoringDns: false

    color: "transparent"

    Accessible.role: Accessible.Window
    Accessible.name: qsTr("Restore DNS")

    // Screen protocol: no closing while a restore is open.
    function appCanExit() {
        return !restoringDns
    }

    // Screen protocol: Escape, Back and the back button leave the PIN prompt.
    function backButtonClicked() {
        if (pinMode) {
            incorrectPin = false
            pinMode = false
        }
    }

    function pinEntered(pin) {
        incorrectPin = false
        restoringDns = true
        VnEngine.restoreDns(pin)
    }

    function restoreClicked() {
        if (pinMode) {
            pinEntered(pinEntryEdit.text)
        } else if (configuredByApp) {
            // Busy first: the Engine may refuse the request from within the call.
            restoringDns = true
            VnEngine.restoreDns()
        } else {
            // Configured by the user: nothing to restore, the user's own DNS stays.
            leaveFor(Qt.resolvedUrl("ConfigureDnsScreen.qml"))
        }
    }

    function onDNSRestored() {
        pinMode = false
        restoringDns = false
        leaveFor(Qt.resolvedUrl("ConfigureDnsScreen.qml"))
    }

    // Hands the window to `url`. When screens lie above this one (the preferences), they go
    // too: Escape must not lead back to this screen once DNS is no longer configured, and no
    // second screen may go on reacting to the Engine's signals.
    function leaveFor(url) {
        if (stackView.currentItem === restoreDns)
            stackView.replace(url, StackView.Immediate)
        else
            stackView.replace(null, url, {}, StackView.Immediate)
    }

    Image {
        id: logoImage
        anchors.top: parent.top
        anchors.topMargin: topMargin
        anchors.horizontalCenter: parent.horizontalCenter
        source: "qrc:/resources/logo.svg"
        Accessible.ignored: true
    }

    VnToolButton {
        id: backButton
        objectName: "backButton"
        anchors.top: parent.top
        anchors.topMargin: topMargin
        anchors.left: parent.left
        anchors.leftMargin: horizontalMargin
        width: 32
        height: 32
        imageSource: "qrc:/resources/backarrow.svg"
        tooltipText: qsTr("Back")
        visible: pinMode && !restoringDns
        onClicked: backButtonClicked()
    }

    Image {
        id: logoSuccess
        anchors.top: logoImage.bottom
        anchors.topMargin: topMargin
        anchors.horizontalCenter: parent.horizontalCenter
        source: "qrc:/resources/success.svg"
        visible: !pinMode
        Accessible.ignored: true
    }

    Label {
        id: successText
        objectName: "successText"
        anchors.top: logoSuccess.bottom
        anchors.topMargin: -8
        anchors.left: parent.left
        anchors.leftMargin: labelHorizontalMargin
        anchors.right: parent.right
        anchors.rightMargin: labelHorizontalMargin
        text: qsTr("Endpoint configured.")
        color: "#1be3ad"
        wrapMode: Text.WordWrap
        font.pixelSize: UIStyle.fontSize
        horizontalAlignment: Text.AlignHCenter
        visible: !pinMode
    }

    Label {
        id: enterPinText
        objectName: "enterPinText"
        anchors.top: logoImage.bottom
        anchors.topMargin: 48
        anchors.left: parent.left
        anchors.leftMargin: labelHorizontalMargin
        anchors.right: parent.right
        anchors.rightMargin: labelHorizontalMargin
        text: incorrectPin ? qsTr("This Deactivation PIN is invalid.")
                           : qsTr("Enter Deactivation PIN")
        color: incorrectPin ? "#e3571b" : "#b2e8efff"
        wrapMode: Text.WordWrap
        font.pixelSize: UIStyle.fontSize
        horizontalAlignment: Text.AlignHCenter
        visible: pinMode
    }

    VnTextField {
        id: pinEntryEdit
        objectName: "pinEntryEdit"
        anchors.top: enterPinText.bottom
        anchors.topMargin: 16
        anchors.left: parent.left
        anchors.leftMargin: horizontalMargin
        anchors.right: parent.right
        anchors.rightMargin: horizontalMargin
        height: 40
        placeholderText: qsTr("Enter PIN")
        maximumLength: 16
        icon: "qrc:/resources/key.svg"
        error: incorrectPin
        echoMode: TextInput.Password
        validator: RegularExpressionValidator {
            regularExpression: /[0-9]+/
        }
        visible: pinMode
        onAccepted: {
            if (restoreButton.enabled)
                restoreClicked()
        }
    }

    VnButton {
        id: restoreButton
        objectName: "restoreButton"
        anchors.top: pinMode ? pinEntryEdit.bottom : successText.bottom
        anchors.topMargin: 16
        anchors.left: parent.left
        anchors.leftMargin: horizontalMargin
        anchors.right: parent.right
        anchors.rightMargin: horizontalMargin
        height: 40
        radius: 20
        text: configuredByApp ? qsTr("Disable Brevane") : qsTr("Reconfigure")
        enabled: !restoringDns
        hoverEnabled: true
        busy: restoringDns
        styled: false
        onClicked: restoreClicked()
    }

    VnToolButton {
        id: settingsButton
        objectName: "settingsButton"
        anchors.bottom: footer.bottom
        anchors.left: parent.left
        anchors.leftMargin: horizontalMargin
        width: 32
        height: 32
        imageSource: "qrc:/resources/settings.svg"
        tooltipText: qsTr("Preferences & App Log")
        enabled: !restoringDns
        onClicked: stackView.push(Qt.resolvedUrl("PreferencesScreen.qml"), { "isConfigured": true })
    }

    VnToolButton {
        id: helpButton
        objectName: "helpButton"
        anchors.bottom: footer.bottom
        anchors.right: parent.right
        anchors.rightMargin: horizontalMargin
        width: 32
        height: 32
        imageSource: "qrc:/resources/help.svg"
        tooltipText: qsTr("Help Website")
        enabled: !restoringDns
        onClicked: Qt.openUrlExternally(WebPages.helpPage)
    }

    Rectangle {
        id: footer
        anchors.left: settingsButton.right
        anchors.right: helpButton.left
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        height: 32
        color: "transparent"

        Column {
            id: colFooterLabels
            anchors.centerIn: parent
            width: parent.width

            Label {
                id: configuredLabel
                objectName: "configuredLabel"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Configured")
                color: "#1be3ad"
                font.pixelSize: UIStyle.fontSizeFooter
                font.weight: Font.DemiBold
                Accessible.role: Accessible.Link
                Accessible.name: qsTr("Configured - Open status page")

                // Only the drawn text is the link: the label is as wide as the footer.
                MouseArea {
                    anchors.centerIn: parent
                    width: parent.contentWidth
                    height: parent.contentHeight
                    hoverEnabled: true
                    cursorShape: containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onClicked: Qt.openUrlExternally(WebPages.statusPage)
                }
            }

            Label {
                id: upgradeLabel
                objectName: "upgradeLabel"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.StyledText
                color: "#e3c31b"
                linkColor: "#e3c31b"
                font.pixelSize: UIStyle.fontSizeFooterSmall
                visible: false
                Accessible.role: Accessible.Link
                Accessible.name: text
                onLinkActivated: function (link) {
                    if (link === "updatemsg")
                        dlgTarvoUpdateAvailable.open()
                    else if (link === "tarvodevbuild")
                        dlgTarvoDevBuildInstalled.open()
                }
            }
        }
    }

    VnMessage {
        id: dlgError
        objectName: "dlgError"
        buttons: DialogButtonBox.Ok
    }

    VnMessage {
        id: dlgTarvoUpdateAvailable
        objectName: "dlgTarvoUpdateAvailable"
        buttons: DialogButtonBox.Ok
        text: qsTr("Please update the DNS manager utility")
        detailText: qsTr("An update to the DNS manager utility (tarvo) is available.  The update will be applied when you restore your DNS and then configure it again.")
    }

    VnMessage {
        id: dlgTarvoDevBuildInstalled
        objectName: "dlgTarvoDevBuildInstalled"
        buttons: DialogButtonBox.Ok
        text: qsTr("A development build of the DNS manager (tarvo) utility is installed")
        detailText: qsTr("This application will not update a dev build of tarvo with its bundled version.  Please manually remove the dev build if you would like the update to occur.")
    }

    Connections {
        target: VnEngine

        function onDnsRestored() {
            onDNSRestored()
        }

        function onDnsRestoreError(error) {
            pinMode = false
            restoringDns = false
            dlgError.text = qsTr("Restore DNS error")
            dlgError.detailText = error
            dlgError.open()
        }

        function onDnsUnexpectedlyRestored(message) {
            onDNSRestored()
        }

        function onPinRequired() {
            if (!pinMode) {
                pinMode = true
                incorrectPin = false
            } else {
                incorrectPin = true
            }
            restoringDns = false
            pinEntryEdit.forceActiveFocus()
        }
    }

    // The notice keeps the state found here for the screen's whole life.
    Component.onCompleted: {
        if (VnEngine.isTarvoUpdateAvailable()) {
            upgradeLabel.text = qsTr("New version available. <a href=\"updatemsg\">Update</a>")
            upgradeLabel.visible = true
        } else if (VnEngine.isTarvoDevBuildInstalled()) {
            upgradeLabel.text = qsTr("Dev build installed. <a href=\"tarvodevbuild\">Update</a>")
            upgradeLabel.visible = true
        }
    }
}
