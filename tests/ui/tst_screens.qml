import QtQuick

// Renders every screen and state of the window into PNG files (one folder per language), for
// people to look at. Run by scripts/screenshots.sh under Xvfb with $BREVANE_SCREENSHOT_DIR set.
UiTestCase {
    name: "Screens"

    readonly property var languages: ["en", "ar", "ja"]
    property string language: "en"

    function shot(name, ofWindow) {
        // Animations (the stack's transitions, the switches' knobs) come to rest first.
        // (grabWindow renders a fresh frame itself.)
        waitRest()
        verify(Harness.screenshot(language + "/" + name, ofWindow || null),
               "no screenshot " + name)
    }

    function run(scenario) {
        const s = scenario || {}
        const settings = s.settings || {}
        settings["Preferences/language"] = language
        s.settings = settings
        return start(s)
    }

    function configureStates() {
        run({ "machine": "user", "hold": ["/ip"], "waitForAnswer": false })
        tryVerify(function () { return Harness.requestCount("/ip") === 1 }, longWait)
        shot("initializing")
        Harness.releaseAnswer("/ip")

        run({ "machine": "queryError" })
        tryVerify(function () { return item("dlgError").visible }, longWait)
        shot("initializing-error")

        run()
        waitScreen("ConfigureDnsScreen")
        shot("configure")
        const field = item("resolverId")
        typeInto(field, "abc123")
        shot("configure-entered")
        Harness.setAnswer("/utility",
                          '{"success":false,"error":{"message":"Invalid configuration code","code":404}}',
                          404, "hold")
        click(item("configureButton"))
        shot("configure-configuring")
        Harness.releaseAnswer("/utility")
        tryVerify(function () { return Harness.currentScreen().invalidResolverID }, longWait)
        shot("configure-invalid-id")
        Harness.setAnswer("/utility", '{"success":false,"error":{"message":"Your plan has expired.","code":12}}')
        click(item("configureButton"))
        tryVerify(function () { return item("dlgError").visible }, longWait)
        shot("configure-error")
        confirm(item("dlgError"))
        // A message without blanks wraps inside the panel.
        Harness.setAnswer("/utility", '{"success":false,"error":{"message":"' + "W".repeat(300)
                          + '","code":12}}')
        click(item("configureButton"))
        tryVerify(function () { return item("dlgError").visible }, longWait)
        shot("configure-error-long")

        run({ "settings": { "Preferences/mode": 1 } })
        waitScreen("ConfigureDnsScreen")
        typeInto(item("resolverId"), "abc123")
        click(item("configureButton"))
        shot("configure-native")
    }

    function restoreStates() {
        // The restore's question whether a PIN is needed waits for the test: the restoring state
        // lasts until the shot is taken, however long that takes.
        run({ "machine": "daemon", "hold": ["/utility"] })
        waitScreen("RestoreDnsScreen")
        shot("restore")
        click(item("restoreButton"))
        verify(Harness.currentScreen().restoringDns)
        shot("restore-restoring")
        verify(Harness.currentScreen().restoringDns, "the restore ended before the shot")
        Harness.releaseAnswer("/utility")
        tryVerify(function () { return screenName() === "ConfigureDnsScreen" }, longWait)

        run({ "machine": "daemon" })
        waitScreen("RestoreDnsScreen")
        Harness.setKnob("daemon.stop.exit", "3")
        click(item("restoreButton"))
        tryVerify(function () { return item("dlgError").visible }, longWait)
        shot("restore-error")

        run({ "machine": "daemon", "profile": "pin" })
        waitScreen("RestoreDnsScreen")
        click(item("restoreButton"))
        tryVerify(function () { return item("pinEntryEdit").visible }, longWait)
        shot("restore-pin")
        for (const c of "1234")
            keyClick(c)
        keyClick(Qt.Key_Return)
        tryVerify(function () { return Harness.currentScreen().incorrectPin }, longWait)
        shot("restore-pin-invalid")

        run({ "machine": "daemon", "daemonVariant": "update" })
        waitScreen("RestoreDnsScreen")
        shot("restore-update")
        clickLink(item("upgradeLabel"), "updatemsg")
        shot("restore-update-panel")

        run({ "machine": "daemon", "daemonVariant": "dev" })
        waitScreen("RestoreDnsScreen")
        shot("restore-devbuild")
        clickLink(item("upgradeLabel"), "tarvodevbuild")
        shot("restore-devbuild-panel")

        run({ "machine": "user" })
        waitScreen("RestoreDnsScreen")
        shot("restore-by-user")
    }

    function preferencesStates() {
        run()
        waitScreen("ConfigureDnsScreen")
        click(item("settingsButton"))
        waitScreen("PreferencesScreen")
        shot("preferences")
        click(item("languageCombo"))
        tryVerify(function () { return item("languageCombo").popup.opened }, longWait)
        shot("preferences-languages")
        keyClick(Qt.Key_Escape)

        run({ "machine": "daemon" })
        waitScreen("RestoreDnsScreen")
        click(item("settingsButton"))
        waitScreen("PreferencesScreen")
        shot("preferences-configured")

        run({ "settings": { "Preferences/showTrayIcon": 1, "Preferences/closeToTray": 1,
                            "Preferences/launchAtStartup": 1 }, "runValue": true, "inTray": true })
        waitScreen("ConfigureDnsScreen")
        click(item("settingsButton"))
        waitScreen("PreferencesScreen")
        click(item("advancedButton"))
        waitScreen("AdvancedPreferencesScreen")
        shot("advanced-on")
        click(item("trayIconToggle"))
        shot("advanced-tray-off")
        Harness.setKnob("registry.write.error", "5")
        click(item("launchAtStartupToggle"))
        shot("advanced-launch-error")
    }

    // The log window over the utility's own log, wrapped, then unwrapped and scrolled to the
    // right end of its lines.
    function logStates() {
        // Lines as the logger writes them, one of them far wider than the window.
        const messages = [
            "App start time: \"Tue Dec 15 07:00:00 2026\"",
            "App version: \"1.4.0\"",
            "Checking with https://verify.example/ip for user-configured DNS setup",
            "DnsManager - DNS profile: {\"resolver\":\"abc123\",\"protocols\":[\"DoH3\",\"DoH\"],"
                + "\"name\":\"office\",\"options\":{\"deactivation_pin\":\"****\"}} "
                + "and the rest of a line that only scrolling shows END",
            "Starting tarvo service",
        ]
        let log = ""
        for (const message of messages)
            log += JSON.stringify({ "level": "info", "time": "2026-12-15T07:00:00+01:00.000",
                                    "message": message }) + "\n"
        for (const wrap of [1, 0]) {
            run({ "settings": { "LogWindow/wrapMode": wrap }, "log": log })
            waitScreen("ConfigureDnsScreen")
            click(item("settingsButton"))
            waitScreen("PreferencesScreen")
            click(item("viewLogButton"))
            let loader = null
            const children = window.contentItem.children
            for (let i = 0; i < children.length; ++i) {
                if (children[i].displayLogWindow !== undefined)
                    loader = children[i]
            }
            verify(loader, "no log window loader")
            tryVerify(function () { return loader.item !== null && loader.item.visible }, longWait)
            const logWindow = loader.item
            const contents = Harness.findItem(logWindow.contentItem, "logContents")
            verify(contents)
            tryVerify(function () { return contents.length > 0 }, longWait, "no log shown")
            if (wrap === 1) {
                shot("log", logWindow)
            } else {
                const view = Harness.findItem(logWindow.contentItem, "scrollView").contentItem
                view.contentX = Math.max(0, view.contentWidth - view.width)
                waitForRendering(logWindow.contentItem)
                shot("log-nowrap-end", logWindow)
            }
            logWindow.close()
        }
    }

    function test_screens_data() {
        return languages.map(function (l) { return { tag: l, language: l } })
    }

    function test_screens(data) {
        if (!Harness.screenshotsWanted())
            skip("BREVANE_SCREENSHOT_DIR is not set")
        language = data.language
        configureStates()
        restoreStates()
        preferencesStates()
        logStates()
    }
}
