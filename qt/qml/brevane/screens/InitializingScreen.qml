import QtQuick
import QtQuick.Controls.Basic
import "components"

// The first screen: asks for the DNS configuration state once and gives way to the screen that
// fits the answer. The window refuses to close while it shows.
Rectangle {
    id: appInitializing
    color: "transparent"

    Accessible.role: Accessible.Window
    Accessible.name: initLabel.text

    function appCanExit() {
        return false
    }

    Component.onCompleted: VnEngine.dnsConfiguredQuery()

    Column {
        anchors.centerIn: parent
        width: parent.width
        spacing: 30

        Label {
            id: initLabel
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: UIStyle.fontSizeLarge
            color: UIStyle.textColor
            text: qsTr("Checking DNS configuration...")
        }

        BusyIndicator {
            id: busyInit
            anchors.horizontalCenter: parent.horizontalCenter
            running: true
            palette.dark: "white"
        }
    }

    Connections {
        target: VnEngine

        function onDnsConfiguredQueryResponse(configured) {
            stackView.replace(Qt.resolvedUrl(configured ? "RestoreDnsScreen.qml"
                                                        : "ConfigureDnsScreen.qml"))
        }
    }
}
