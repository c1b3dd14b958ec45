import QtQuick
import Qt.labs.platform as Platform

// Close to tray with the real window and Engine, on this desktop (this machine's has no system
// tray: no status notifier host) and on one that stands in for a desktop with a tray.
UiTestCase {
    name: "Tray"

    // Whether this desktop has a system tray, asked of the platform, not of the window under test.
    Platform.SystemTrayIcon {
        id: desktopTray
    }

    // What became of each close request: "closed", "hidden" or "refused".
    property var closeOutcomes: []

    function init() {
        closeOutcomes = []
    }

    function watchClosing() {
        window.closing.connect(function (close) {
            closeOutcomes.push(close.accepted ? "closed" : (window.visible ? "refused" : "hidden"))
        })
    }

    function test_closeToTray_data() {
        const hasTray = desktopTray.available
        return [
            // A window hidden to a tray that is not there could never come back.
            { tag: "this desktop", systemTray: undefined, startsShown: !hasTray,
              outcome: hasTray ? "hidden" : "closed" },
            { tag: "a desktop with a system tray", systemTray: true, startsShown: false,
              outcome: "hidden" },
        ]
    }

    function test_closeToTray(data) {
        const scenario = { "settings": { "Preferences/showTrayIcon": 1,
                                         "Preferences/closeToTray": 1 } }
        if (data.systemTray !== undefined)
            scenario.systemTray = data.systemTray
        window = Harness.startApp(scenario)
        verify(window, "the window did not start")
        if (data.systemTray === undefined)
            compare(window.isTrayAvailable, desktopTray.available, "the window's system tray")
        // The start in the tray needs a tray to come back from.
        compare(window.visible, data.startsShown)
        verify(Harness.trayIconVisible())
        if (!data.startsShown)
            window.restoreAppFromTray()
        tryVerify(function () { return window.visible }, longWait, "the window is not shown")
        waitScreen("ConfigureDnsScreen")
        watchClosing()

        window.close()
        compare(closeOutcomes, [data.outcome])
        verify(!window.visible)
    }
}
