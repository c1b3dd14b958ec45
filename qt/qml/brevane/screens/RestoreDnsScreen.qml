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
        return !restoreDns.restoringDns
    }

    // Screen protocol: Escape, Back and the back button leave the PIN prompt.
    function backButtonClicked() {
        if (restoreDns.pinMode) {
            restoreDns.incorrectPin = false
            restoreDns.pinMode = false
        }
    }

    function pinEntered(pin) {
        restoreDns.incorrectPin = false
        restoreDns.restoringDns = true
        VnEngine.restoreDns(pin)
    }

    function restoreClicked() {
        if (restoreDns.pinMode) {
            restoreDns.pinEntered(pinEntryEdit.text)
        } else if (restoreDns.configuredByApp) {
            // Busy first: the Engine may refuse the request from within the call.
            restoreDns.restoringDns = true
            VnEngine.restoreDns()
        } else {
            // Configured by the user: nothing to restore, the user's own DNS stays.
            restoreDns.leaveFor(Qt.resolvedUrl("ConfigureDnsScreen.qml"))
        }
    }

    function onDNSRestored() {
        restoreDns.pinMode = false
        restoreDns.restoringDns = false
        restoreDns.leaveFor(Qt.resolvedUrl("ConfigureDnsScreen.qml"))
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
        anchors.topMargin: restoreDns.topMargin
        anchors.horizontalCenter: parent.horizontalCenter
        source: "qrc:/resources/logo.svg"
        Accessible.ignored: true
    }

    VnToolButton {
        id: backButton
        objectName: "backButton"
        anchors.top: parent.top
        anchors.topMargin: restoreDns.topMargin
        anchors.left: parent.left
        anchors.leftMargin: restoreDns.horizontalMargin
        width: 32
        height: 32
        imageSource: "qrc:/resources/backarrow.svg"
        tooltipText: qsTr("Back")
        visible: restoreDns.pinMode && !restoreDns.restoringDns
        onClicked: restoreDns.backButtonClicked()
    }

    Image {
        id: logoSuccess
        anchors.top: logoImage.bottom
        anchors.topMargin: restoreDns.topMargin
        anchors.horizontalCenter: parent.horizontalCenter
        source: "qrc:/resources/success.svg"
        visible: !restoreDns.pinMode
        Accessible.ignored: true
    }

    Label {
        id: successText
        objectName: "successText"
        anchors.top: logoSuccess.bottom
        anchors.topMargin: -8
        anchors.left: parent.left
        anchors.leftMargin: restoreDns.labelHorizontalMargin
        anchors.right: parent.right
        anchors.rightMargin: restoreDns.labelHorizontalMargin
        text: qsTr("Endpoint configured.")
        color: UIStyle.successColor
        wrapMode: Text.WordWrap
        font.pixelSize: UIStyle.fontSize
        horizontalAlignment: Text.AlignHCenter
        visible: !restoreDns.pinMode
    }

    Label {
        id: enterPinText
        objectName: "enterPinText"
        anchors.top: logoImage.bottom
        anchors.topMargin: 48
        anchors.left: parent.left
        anchors.leftMargin: restoreDns.labelHorizontalMargin
        anchors.right: parent.right
        anchors.rightMargin: restoreDns.labelHorizontalMargin
        text: restoreDns.incorrectPin ? qsTr("This Deactivation PIN is invalid.")
                           : qsTr("Enter Deactivation PIN")
        color: restoreDns.incorrectPin ? UIStyle.errorColor : "#b2e8efff"
        wrapMode: Text.WordWrap
        font.pixelSize: UIStyle.fontSize
        horizontalAlignment: Text.AlignHCenter
        visible: restoreDns.pinMode
    }

    VnTextField {
        id: pinEntryEdit
        objectName: "pinEntryEdit"
        anchors.top: enterPinText.bottom
        anchors.topMargin: 16
        anchors.left: parent.left
        anchors.leftMargin: restoreDns.horizontalMargin
        anchors.right: parent.right
        anchors.rightMargin: restoreDns.horizontalMargin
        height: 40
        placeholderText: qsTr("Enter PIN")
        maximumLength: 16
        icon: "qrc:/resources/key.svg"
        error: restoreDns.incorrectPin
        echoMode: TextInput.Password
        validator: RegularExpressionValidator {
            regularExpression: /[0-9]+/
        }
        visible: restoreDns.pinMode
        onAccepted: {
            if (restoreButton.enabled)
                restoreDns.restoreClicked()
        }
    }

    VnButton {
        id: restoreButton
        objectName: "restoreButton"
        anchors.top: restoreDns.pinMode ? pinEntryEdit.bottom : successText.bottom
        anchors.topMargin: 16
        anchors.left: parent.left
        anchors.leftMargin: restoreDns.horizontalMargin
        anchors.right: parent.right
        anchors.rightMargin: restoreDns.horizontalMargin
        height: 40
        radius: 20
        text: restoreDns.configuredByApp ? qsTr("Disable Brevane") : qsTr("Reconfigure")
        enabled: !restoreDns.restoringDns
        hoverEnabled: true
        busy: restoreDns.restoringDns
        styled: false
        onClicked: restoreDns.restoreClicked()
    }

    VnToolButton {
        id: settingsButton
        objectName: "settingsButton"
        anchors.bottom: footer.bottom
        anchors.left: parent.left
        anchors.leftMargin: restoreDns.horizontalMargin
        width: 32
        height: 32
        imageSource: "qrc:/resources/settings.svg"
        tooltipText: qsTr("Preferences & App Log")
        enabled: !restoreDns.restoringDns
        onClicked: stackView.push(Qt.resolvedUrl("PreferencesScreen.qml"), { "isConfigured": true })
    }

    VnToolButton {
        id: helpButton
        objectName: "helpButton"
        anchors.bottom: footer.bottom
        anchors.right: parent.right
        anchors.rightMargin: restoreDns.horizontalMargin
        width: 32
        height: 32
        imageSource: "qrc:/resources/help.svg"
        tooltipText: qsTr("Help Website")
        enabled: !restoreDns.restoringDns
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
                color: UIStyle.successColor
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
                // A long translation wraps rather than runs under the tool buttons.
                wrapMode: Text.WordWrap
                color: UIStyle.warningColor
                linkColor: UIStyle.warningColor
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
            restoreDns.onDNSRestored()
        }

        function onDnsRestoreError(error) {
            restoreDns.pinMode = false
            restoreDns.restoringDns = false
            dlgError.text = qsTr("Restore DNS error")
            dlgError.detailText = error
            dlgError.open()
        }

        function onDnsUnexpectedlyRestored(message) {
            restoreDns.onDNSRestored()
        }

        function onPinRequired() {
            if (!restoreDns.pinMode) {
                restoreDns.pinMode = true
                restoreDns.incorrectPin = false
            } else {
                restoreDns.incorrectPin = true
            }
            restoreDns.restoringDns = false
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
