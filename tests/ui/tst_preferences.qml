import QtQuick

// The preferences: rows enabled by the configuration, the stored choices, the language.
UiTestCase {
    name: "Preferences"

    function openPreferences(scenario, from) {
        start(scenario)
        waitScreen(from)
        click(item("settingsButton"))
        waitScreen("PreferencesScreen")
    }

    function test_rowsEnabled_data() {
        return [
            { tag: "not configured", machine: "clean", from: "ConfigureDnsScreen", protocol: true },
            { tag: "configured", machine: "daemon", from: "RestoreDnsScreen", protocol: false },
        ]
    }

    function test_rowsEnabled(data) {
        openPreferences({ "machine": data.machine }, data.from)
        compare(Harness.currentScreen().isConfigured, !data.protocol)
        compare(item("protocolPanel").enabled, data.protocol)
        compare(item("protocolCombo").enabled, data.protocol)
        verify(!item("modePanel").enabled, "native mode is never offered")
        verify(item("languagePanel").enabled)
        verify(item("viewLogButton").enabled)
        compare(item("versionText").text, "Version 1.5.1.1")
        // Without a "Preferences" group: Managed, DoH, English.
        compare(item("modeCombo").currentText, "Managed")
        compare(item("protocolCombo").currentText, "DoH")
        compare(item("languageCombo").currentText, "English")
        click(item("backButton"))
        waitScreen(data.from)
    }

    function test_protocolStored() {
        openPreferences({ "settings": { "Preferences/protocol": 1 } }, "ConfigureDnsScreen")
        const combo = item("protocolCombo")
        compare(combo.currentText, "DoH3")
        choose(combo, "DoH")
        waitSettings("Preferences/protocol", 0)
        choose(combo, "DoH3")
        waitSettings("Preferences/protocol", 1)
        pressEscape()
        waitScreen("ConfigureDnsScreen")
        compare(stored("Preferences/protocol"), "1")
    }

    // German re-translates what is shown at once and keeps the stored mode and protocol.
    function test_german() {
        openPreferences({ "settings": { "Preferences/protocol": 1, "Preferences/mode": 1,
                                        "Preferences/showTrayIcon": 1 } },
                        "ConfigureDnsScreen")
        const trayMenu = window.trayIcon.contextMenu
        compare(trayMenu.items[0].text, "Show App")
        compare(item("modeCombo").currentText, "Native")
        choose(item("languageCombo"), "Deutsch")
        tryCompare(Harness.currentScreen().Accessible, "name", "Einstellungen", longWait)
        compare(item("protocolCombo").currentText, "DoH3")
        compare(item("modeCombo").currentText, "Nativ")
        compare(item("languageCombo").currentText, "Deutsch")
        compare(item("viewLogButton").text, "Log anzeigen")
        // The tray menu, a document of its own, keeps the window's texts.
        compare(trayMenu.items[0].text, "App anzeigen")
        compare(trayMenu.items[1].text, "Beenden")
        waitSettings("Preferences/language", "de")
        compare(stored("Preferences/protocol"), "1")
        compare(stored("Preferences/mode"), "1")

        pressEscape()
        waitScreen("ConfigureDnsScreen")
        compare(item("footerText").text, "Nicht konfiguriert")
        compare(item("configureButton").text, "Konfigurieren")
        compare(stored("Preferences/protocol"), "1")
        compare(stored("Preferences/mode"), "1")

        // Back to English.
        click(item("settingsButton"))
        waitScreen("PreferencesScreen")
        compare(item("protocolCombo").currentText, "DoH3")
        choose(item("languageCombo"), "English")
        tryCompare(Harness.currentScreen().Accessible, "name", "Preferences", longWait)
        compare(trayMenu.items[1].text, "Exit")
        compare(item("protocolCombo").currentText, "DoH3")
        waitSettings("Preferences/language", "en")
        compare(stored("Preferences/protocol"), "1")
    }

    // A language without a translation file: English, and "en" stored.
    function test_languageWithoutTranslation() {
        openPreferences({ "settings": { "Preferences/language": "fr" } }, "ConfigureDnsScreen")
        compare(item("languageCombo").currentText, "Français")
        compare(item("viewLogButton").text, "Afficher le journal")
        choose(item("languageCombo"), "беларуская")
        compare(item("languageCombo").currentText, "English")
        waitSettings("Preferences/language", "en")
        tryCompare(item("viewLogButton"), "text", "View log", longWait)
    }

    function test_advancedAndBack() {
        openPreferences({}, "ConfigureDnsScreen")
        click(item("advancedButton"))
        waitScreen("AdvancedPreferencesScreen")
        compare(Harness.stackDepth(), 3)
        pressEscape()
        waitScreen("PreferencesScreen")
        pressEscape()
        waitScreen("ConfigureDnsScreen")
        compare(Harness.stackDepth(), 1)
    }
}
