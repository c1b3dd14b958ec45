import QtQuick
import Qt.labs.platform as Platform

// The main window's tray icon and its context menu. Main creates them when the icon is first
// shown, not before: Qt.labs.platform brings Qt Widgets along, which the first frame does not
// need. Picture and tool tip follow Main's trayIconSource and trayTooltip, which Main keeps while
// there is no icon. The texts keep the translation context of the window.
Platform.SystemTrayIcon {
    id: trayIcon

    property Platform.Menu contextMenu: Platform.Menu {
        id: trayIconContextMenu

        Platform.MenuItem {
            id: miShowApp
            text: qsTranslate("Main", "Show App")
            onTriggered: root.restoreAppFromTray()
        }
        Platform.MenuItem {
            id: miExitApp
            text: qsTranslate("Main", "Exit")
            onTriggered: {
                root.isExitFromTrayMenu = true
                root.close()
                // Given up by Qt when a window refuses to close.
                Qt.quit()
            }
        }
    }

    function showWarning(title, message) {
        showMessage(title, message, Platform.SystemTrayIcon.Warning)
    }

    visible: false
    tooltip: root.trayTooltip
    icon.source: root.trayIconSource

    // The menu is attached only while the icon shows; attaching it anew after the icon was
    // hidden keeps the context menu working.
    onVisibleChanged: {
        if (visible) {
            if (menu === null)
                menu = trayIconContextMenu
        } else {
            menu = null
        }
    }
    onActivated: (reason) => {
        if (reason === Platform.SystemTrayIcon.Trigger)
            root.restoreAppFromTray()
    }
}
