import QtQuick

// The advanced preferences: the three switches, read from and written to the settings file.
UiTestCase {
    name: "Advanced"

    readonly property string mismatchWarning:
        "The Launch on Startup feature is enabled in the app, but disabled in the OS.  Disabling the feature."

    function openAdvanced(scenario) {
        start(scenario)
        waitScreen("ConfigureDnsScreen")
        click(item("settingsButton"))
        waitScreen("PreferencesScreen")
        click(item("advancedButton"))
        waitScreen("AdvancedPreferencesScreen")
    }

    function test_defaults() {
        openAdvanced({})
        verify(!item("launchAtStartupToggle").checked)
        verify(!item("trayIconToggle").checked)
        verify(!item("closeToTrayToggle").checked)
        verify(item("launchAtStartupPanel").enabled)
        verify(!item("closeToTrayPanel").enabled)
        verify(!item("closeToTrayToggle").enabled)
        compare(String(item("closeToTrayText").color), "#c0929bb1")
    }

    // Enabled in the settings but missing from the Run key: corrected, and logged once.
    function test_launchMismatch() {
        openAdvanced({ "settings": { "Preferences/launchAtStartup": 1 } })
        verify(!item("launchAtStartupToggle").checked)
        waitSettings("Preferences/launchAtStartup", 0)
        compare(Harness.logCount(mismatchWarning), 1)
        pressEscape()
        waitScreen("PreferencesScreen")
        click(item("advancedButton"))
        waitScreen("AdvancedPreferencesScreen")
        verify(!item("launchAtStartupToggle").checked)
        compare(Harness.logCount(mismatchWarning), 1)
    }

    function test_launchOnAndOff() {
        // A Run value with the key off is shown as off and left alone.
        openAdvanced({ "runValue": true })
        const toggle = item("launchAtStartupToggle")
        verify(!toggle.checked)
        verify(Harness.runValuePresent())
        compare(Harness.logCount(mismatchWarning), 0)
        click(toggle)
        verify(toggle.checked)
        waitSettings("Preferences/launchAtStartup", 1)
        verify(Harness.runValuePresent())
        click(toggle)
        verify(!toggle.checked)
        waitSettings("Preferences/launchAtStartup", 0)
        verify(!Harness.runValuePresent())
    }

    function test_launchFails_data() {
        return [
            { tag: "enable", stored: 0, runValue: false, title: "The Launch on Startup feature could not be enabled" },
            { tag: "disable", stored: 1, runValue: true, title: "The Launch on Startup feature could not be disabled" },
        ]
    }

    function test_launchFails(data) {
        openAdvanced({ "runValue": data.runValue, "settings": { "Preferences/launchAtStartup": data.stored } })
        const toggle = item("launchAtStartupToggle")
        const before = toggle.checked
        compare(before, data.stored === 1)
        Harness.setKnob("registry.write.error", "5")
        click(toggle)
        const panel = item("dlgError")
        verify(panel.visible)
        compare(panel.text, data.title)
        compare(panel.detailText, "Please check the diagnostic log for details on the failure.")
        compare(toggle.checked, before)
        compare(Harness.runValuePresent(), data.runValue)
        confirm(panel)
        compare(toggle.checked, before)
        compare(stored("Preferences/launchAtStartup"), String(data.stored))
    }

    // Turning the tray icon off takes close to tray with it.
    function test_trayIconOff() {
        openAdvanced({ "settings": { "Preferences/showTrayIcon": 1, "Preferences/closeToTray": 1 },
                       "inTray": true })
        const tray = item("trayIconToggle")
        const close = item("closeToTrayToggle")
        verify(tray.checked)
        verify(close.checked)
        verify(item("closeToTrayPanel").enabled)
        verify(Harness.trayIconVisible())
        click(tray)
        verify(!tray.checked)
        verify(!close.checked)
        verify(!item("closeToTrayPanel").enabled)
        waitSettings("Preferences/showTrayIcon", 0)
        waitSettings("Preferences/closeToTray", 0)
        verify(!Harness.trayIconVisible())

        // On again: the icon shows, close to tray stays off but can be turned on.
        click(tray)
        waitSettings("Preferences/showTrayIcon", 1)
        verify(Harness.trayIconVisible())
        verify(!close.checked)
        verify(item("closeToTrayPanel").enabled)
        click(close)
        waitSettings("Preferences/closeToTray", 1)
    }

    // Only the number 1 is on. Close to tray is read only with the tray icon on, so its rows
    // keep the icon on.
    function test_otherValuesAreOff_data() {
        return [
            { tag: "text and 2", launch: "true", tray: 2, close: "true", trayOn: false },
            { tag: "close to tray as text", launch: 0, tray: 1, close: "true", trayOn: true },
            { tag: "close to tray as 2", launch: 0, tray: 1, close: 2, trayOn: true },
            { tag: "close to tray as 1.5", launch: 0, tray: 1, close: "1.5", trayOn: true },
        ]
    }

    function test_otherValuesAreOff(data) {
        openAdvanced({ "settings": { "Preferences/launchAtStartup": data.launch, "Preferences/showTrayIcon": data.tray,
                                     "Preferences/closeToTray": data.close } })
        verify(!item("launchAtStartupToggle").checked)
        compare(item("trayIconToggle").checked, data.trayOn)
        compare(item("closeToTrayToggle").enabled, data.trayOn)
        verify(!item("closeToTrayToggle").checked)
        compare(Harness.logCount(mismatchWarning), 0)
        compare(stored("Preferences/launchAtStartup"), String(data.launch))
        compare(stored("Preferences/closeToTray"), String(data.close))
    }

    // Close to tray stored on while the icon is off: shown off and disabled, left stored.
    function test_closeToTrayWithoutIcon() {
        openAdvanced({ "settings": { "Preferences/showTrayIcon": 0, "Preferences/closeToTray": 1 } })
        verify(!item("closeToTrayToggle").checked)
        verify(!item("closeToTrayToggle").enabled)
        compare(stored("Preferences/closeToTray"), "1")
    }
}
