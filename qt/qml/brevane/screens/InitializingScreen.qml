import QtQuick
import QtQuick.Controls.Basic
import "components"
import com.brevane.fynu

// The first screen: asks for the DNS configuration state once and gives way to the restore or
// the configure screen. The window cannot be closed while it shows.
Rectangle {
    id: appInitializing

    color: "transparent"

    Accessible.role: Accessible.Window
    Accessible.name: initLabel.text

    // Screen protocol: closing waits for the answer (and the user's OK after an error).
    function appCanExit() {
        return false
    }

    Column {
        anchors.centerIn: parent
        width: parent.width
        spacing: 30

        Label {
            id: initLabel
            objectName: "initLabel"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: UIStyle.fontSizeLarge
            color: UIStyle.textColor
            text: qsTr("Checking DNS configuration...")
        }

        BusyIndicator {
            id: busyInit
            objectName: "busyInit"
            anchors.horizontalCenter: parent.horizontalCenter
            running: true
            // The colour in which the Basic style draws the indicator.
            palette.dark: "white"
        }
    }

    VnMessage {
        id: dlgError
        objectName: "dlgError"
        buttons: DialogButtonBox.Ok
        onOkay: stackView.replace(Qt.resolvedUrl("ConfigureDnsScreen.qml"))
    }

    Connections {
        target: VnEngine

        function onDnsConfiguredQueryResponse(configured) {
            stackView.replace(Qt.resolvedUrl(configured ? "RestoreDnsScreen.qml"
                                                        : "ConfigureDnsScreen.qml"))
        }

        function onDnsConfiguredQueryError(error) {
            dlgError.text = qsTr("An error was encountered while querying the current DNS configuration state.")
            dlgError.detailText = error
            dlgError.open()
        }
    }

    Component.onCompleted: VnEngine.dnsConfiguredQuery()
}
