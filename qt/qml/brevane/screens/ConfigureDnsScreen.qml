import QtQuick
import QtQuick.Controls.Basic
import "components"
import "webpages.js" as WebPages
import com.brevane.fynu

// Shown while DNS is not configured: takes a resolver ID and an optional client name and hands
// them to the Engine; on success the restore screen takes over.
Rectangle {
    id: configureDns

    // A request is open (also through the whole native-mode wait).
    property bool configuringDns: false
    // The request was made with the stored mode native: the install hint replaces the fields.
    property bool configuringNative: false
    // The service rejected the resolver ID.
    property bool invalidResolverID: false
    property int horizontalMargin: 16
    // The restore screen's document, loaded on the QML loader thread while a configuration is
    // under way. The component is not handed to the stack (a screen made from it would live in
    // this screen's context, which goes with this screen); it keeps the loaded type in the
    // engine's cache, so that the replace by URL after success finds it there and only has to
    // create the screen.
    property Component restoreScreen: null

    color: "transparent"

    Accessible.role: Accessible.Window
    Accessible.name: qsTr("Configure DNS")

    // Screen protocol: no closing while a request is open.
    function appCanExit() {
        return !configureDns.configuringDns
    }

    function configureClicked() {
        configureDns.invalidResolverID = false
        if (configureDns.configuringNative) {
            VnEngine.cancelConfigureDns()
            configureDns.configuringDns = false
            configureDns.configuringNative = false
        } else {
            VnEngine.configureDns(resolverId.text, clientName.text)
            configureDns.configuringDns = true
            configureDns.configuringNative = VnEngine.isNativeMode()
            if (!configureDns.restoreScreen)
                configureDns.restoreScreen = Qt.createComponent("RestoreDnsScreen.qml",
                                                                Component.Asynchronous)
        }
    }

    // The answer to a successful configuration.
    function showRestoreScreen() {
        configureDns.configuringDns = false
        configureDns.invalidResolverID = false
        configureDns.leaveFor(Qt.resolvedUrl("RestoreDnsScreen.qml"))
    }

    // Hands the window to `url`. When screens lie above this one (the preferences), they go
    // too: the stack must not keep a screen for a DNS state that no longer holds.
    function leaveFor(url) {
        if (stackView.currentItem === configureDns)
            stackView.replace(url, StackView.Immediate)
        else
            stackView.replace(null, url, {}, StackView.Immediate)
    }

    Image {
        id: logoImage
        anchors.top: parent.top
        anchors.topMargin: 32
        anchors.horizontalCenter: parent.horizontalCenter
        source: "qrc:/resources/logo.svg"
        Accessible.ignored: true
    }

    Label {
        id: instructionsText
        objectName: "instructionsText"
        anchors.top: logoImage.bottom
        anchors.topMargin: 16
        anchors.left: parent.left
        anchors.leftMargin: 40
        anchors.right: parent.right
        anchors.rightMargin: 40
        color: configureDns.invalidResolverID ? UIStyle.errorColor : UIStyle.textColor
        wrapMode: Text.WordWrap
        font.pixelSize: UIStyle.fontSize
        horizontalAlignment: Text.AlignHCenter
        text: configureDns.configuringNative
              ? qsTr("Press the \"Install\" button to complete the configuration.")
              : configureDns.invalidResolverID
                ? qsTr("The resolver ID seems wrong. Please use the code from the website.")
                : qsTr("Paste the Resolver ID that is shown on the website.")
    }

    VnTextField {
        id: resolverId
        objectName: "resolverId"
        anchors.top: instructionsText.bottom
        anchors.topMargin: 16
        anchors.left: parent.left
        anchors.leftMargin: configureDns.horizontalMargin
        anchors.right: parent.right
        anchors.rightMargin: configureDns.horizontalMargin
        height: 40
        placeholderText: qsTr("Enter Resolver ID")
        text: VnEngine.resolverId()
        enabled: !configureDns.configuringDns
        visible: !configureDns.configuringNative
        maximumLength: 32
        icon: "qrc:/resources/key.svg"
        error: configureDns.invalidResolverID
        validator: RegularExpressionValidator {
            regularExpression: /[a-zA-Z0-9-]+/
        }
        onAccepted: {
            if (configureButton.enabled)
                configureDns.configureClicked()
        }
    }

    VnTextField {
        id: clientName
        objectName: "clientName"
        anchors.top: resolverId.bottom
        anchors.topMargin: 8
        anchors.left: parent.left
        anchors.leftMargin: configureDns.horizontalMargin
        anchors.right: parent.right
        anchors.rightMargin: configureDns.horizontalMargin
        height: 40
        placeholderText: qsTr("Enter Optional Client Name")
        text: VnEngine.clientName()
        enabled: !configureDns.configuringDns
        visible: !configureDns.configuringNative
        maximumLength: 32
        icon: "qrc:/resources/device.svg"
        validator: RegularExpressionValidator {
            regularExpression: /[a-zA-Z0-9-]+/
        }
        onAccepted: {
            if (configureButton.enabled)
                configureDns.configureClicked()
        }
    }

    Image {
        id: installHint
        objectName: "installHint"
        anchors.top: instructionsText.bottom
        anchors.topMargin: 24
        anchors.horizontalCenter: parent.horizontalCenter
        source: "qrc:/resources/installhint.svg"
        visible: configureDns.configuringNative
        Accessible.ignored: true
    }

    VnButton {
        id: configureButton
        objectName: "configureButton"
        // Below the client-name field also while the fields are hidden, so the button keeps
        // its place under the install hint.
        anchors.top: clientName.bottom
        anchors.topMargin: 8
        anchors.left: parent.left
        anchors.leftMargin: configureDns.horizontalMargin
        anchors.right: parent.right
        anchors.rightMargin: configureDns.horizontalMargin
        height: 40
        radius: 20
        text: configureDns.configuringNative ? qsTr("Cancel") : qsTr("Configure")
        hoverEnabled: true
        busy: configureDns.configuringDns && !configureDns.configuringNative
        enabled: resolverId.acceptableInput
                 && (clientName.acceptableInput || clientName.text.length === 0)
                 && (!configureDns.configuringDns || configureDns.configuringNative)
        onClicked: configureDns.configureClicked()
    }

    VnToolButton {
        id: settingsButton
        objectName: "settingsButton"
        anchors.bottom: footer.bottom
        anchors.left: parent.left
        anchors.leftMargin: configureDns.horizontalMargin
        width: 32
        height: 32
        imageSource: "qrc:/resources/settings.svg"
        tooltipText: qsTr("Preferences & App Log")
        enabled: !configureDns.configuringDns
        onClicked: stackView.push(Qt.resolvedUrl("PreferencesScreen.qml"), { "isConfigured": false })
    }

    VnToolButton {
        id: helpButton
        objectName: "helpButton"
        anchors.bottom: footer.bottom
        anchors.right: parent.right
        anchors.rightMargin: configureDns.horizontalMargin
        width: 32
        height: 32
        imageSource: "qrc:/resources/help.svg"
        tooltipText: qsTr("Help Website")
        enabled: !configureDns.configuringDns
        onClicked: Qt.openUrlExternally(WebPages.helpPage)
    }

    Rectangle {
        id: footer
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        height: 32
        color: "transparent"

        Label {
            id: footerText
            objectName: "footerText"
            anchors.centerIn: parent
            text: qsTr("Not Configured")
            color: UIStyle.warningColor
            font.pixelSize: UIStyle.fontSizeFooter
            font.weight: Font.DemiBold
            Accessible.role: Accessible.Link
            Accessible.name: qsTr("Not Configured - Open status page")

            // Plain text with a mouse area rather than a hyperlink, so it is not underlined.
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
                onClicked: Qt.openUrlExternally(WebPages.statusPage)
            }
        }
    }

    VnMessage {
        id: dlgError
        objectName: "dlgError"
        buttons: DialogButtonBox.Ok
    }

    Connections {
        target: VnEngine

        function onClipboardDataChanged(data) {
            if (resolverId.text.length === 0)
                resolverId.text = data
        }

        function onDnsConfigured() {
            // On the next turn of the event loop: creating the restore screen is then a piece
            // of GUI-thread work of its own, not one with the window's own reaction to this
            // signal (the tray). Until then the screen stays as it was, busy.
            Qt.callLater(configureDns.showRestoreScreen)
        }

        function onDnsConfigureError(error) {
            configureDns.configuringDns = false
            configureDns.invalidResolverID = false
            dlgError.text = qsTr("DNS configuration error")
            dlgError.detailText = error
            dlgError.open()
        }

        function onInvalidResolverId() {
            configureDns.configuringDns = false
            configureDns.invalidResolverID = true
        }
    }
}
