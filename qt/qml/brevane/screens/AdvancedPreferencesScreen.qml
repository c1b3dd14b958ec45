import QtQuick
import QtQuick.Controls.Basic
import "components"
import com.brevane.fynu

// Three on/off preferences, each applied and saved the moment the user flips it.
Rectangle {
    id: advancedPreferences

    color: "transparent"

    Accessible.role: Accessible.Window
    Accessible.name: caption.text

    // On/off values are stored as 1 and 0; anything that does not read as the number 1 (a
    // missing key, "true", 2) is off.
    function isOn(key) {
        return Number(advancedSettings.value(key, 0)) === 1
    }

    function store(key, on) {
        advancedSettings.setValue(key, on ? 1 : 0)
    }

    VnToolButton {
        id: backButton
        objectName: "backButton"
        anchors.top: parent.top
        anchors.topMargin: 26
        anchors.left: parent.left
        anchors.leftMargin: 16
        imageSource: "qrc:/resources/backarrow.svg"
        tooltipText: qsTr("Back")
        onClicked: stackView.pop()
    }

    Label {
        id: caption
        anchors.top: parent.top
        anchors.topMargin: 32
        anchors.left: parent.left
        anchors.leftMargin: 50
        anchors.right: parent.right
        anchors.rightMargin: 50
        text: qsTr("Advanced Preferences")
        color: UIStyle.textColor
        font.pixelSize: UIStyle.fontSizeTitle
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
    }

    Column {
        id: colFields
        anchors.top: caption.bottom
        anchors.topMargin: 32
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.right: parent.right
        anchors.rightMargin: 16
        spacing: 10

        Rectangle {
            id: launchAtStartupPanel
            objectName: "launchAtStartupPanel"
            width: parent.width
            height: 40
            radius: 100
            color: UIStyle.inputPanelBackgroundColor
            // Asked once: the answer has no change signal.
            enabled: VnEngine.isLaunchAtStartupSupported()

            Label {
                id: launchAtStartupText
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.right: launchAtStartupToggle.left
                anchors.verticalCenter: parent.verticalCenter
                // The row is not mirrored: its name stays at the left end, also in a
                // right-to-left language.
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                text: qsTr("Launch on Startup")
                color: UIStyle.textColor
                font.pixelSize: UIStyle.fontSize
            }

            VnSwitch {
                id: launchAtStartupToggle
                objectName: "launchAtStartupToggle"
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.right: parent.right
                Accessible.name: launchAtStartupText.text
                onToggled: {
                    const launch = checked
                    if (VnEngine.launchAtStartup(launch)) {
                        advancedPreferences.store("launchAtStartup", launch)
                    } else {
                        dlgError.text = launch
                                ? qsTr("The Launch on Startup feature could not be enabled")
                                : qsTr("The Launch on Startup feature could not be disabled")
                        dlgError.detailText = qsTr("Please check the diagnostic log for details on the failure.")
                        dlgError.open()
                        checked = !launch
                    }
                }
            }
        }

        Rectangle {
            id: trayIconPanel
            objectName: "trayIconPanel"
            width: parent.width
            height: 40
            radius: 100
            color: UIStyle.inputPanelBackgroundColor

            Label {
                id: trayIconText
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.right: trayIconToggle.left
                anchors.verticalCenter: parent.verticalCenter
                // The row is not mirrored: its name stays at the left end, also in a
                // right-to-left language.
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                text: qsTr("Show Tray Status Icon")
                color: UIStyle.textColor
                font.pixelSize: UIStyle.fontSize
            }

            VnSwitch {
                id: trayIconToggle
                objectName: "trayIconToggle"
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.right: parent.right
                Accessible.name: trayIconText.text
                onToggled: {
                    // Closing to the tray needs the tray icon.
                    if (!checked && closeToTrayToggle.checked) {
                        closeToTrayToggle.checked = false
                        advancedPreferences.store("closeToTray", false)
                    }
                    advancedPreferences.store("showTrayIcon", checked)
                    root.setTrayIconVisible(checked)
                }
            }
        }

        Rectangle {
            id: closeToTrayPanel
            objectName: "closeToTrayPanel"
            width: parent.width
            height: 40
            radius: 100
            color: UIStyle.inputPanelBackgroundColor
            enabled: trayIconToggle.checked

            Label {
                id: closeToTrayText
                objectName: "closeToTrayText"
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.right: closeToTrayToggle.left
                anchors.verticalCenter: parent.verticalCenter
                // The row is not mirrored: its name stays at the left end, also in a
                // right-to-left language.
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                text: qsTr("Close to Tray")
                color: closeToTrayPanel.enabled ? UIStyle.textColor : UIStyle.disabledColor
                font.pixelSize: UIStyle.fontSize
            }

            VnSwitch {
                id: closeToTrayToggle
                objectName: "closeToTrayToggle"
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.right: parent.right
                Accessible.name: closeToTrayText.text
                onToggled: advancedPreferences.store("closeToTray", checked)
            }
        }
    }

    VnMessage {
        id: dlgError
        objectName: "dlgError"
        buttons: DialogButtonBox.Ok
    }

    Component.onCompleted: {
        launchAtStartupToggle.checked = advancedPreferences.isOn("launchAtStartup")
        if (launchAtStartupToggle.checked && !VnEngine.isLaunchAtStartupConfiguredInOS()) {
            console.warn("The Launch on Startup feature is enabled in the app, but disabled in the OS.  Disabling the feature.")
            launchAtStartupToggle.checked = false
            advancedPreferences.store("launchAtStartup", false)
        }
        trayIconToggle.checked = advancedPreferences.isOn("showTrayIcon")
        closeToTrayToggle.checked = trayIconToggle.checked && advancedPreferences.isOn("closeToTray")
    }
}
