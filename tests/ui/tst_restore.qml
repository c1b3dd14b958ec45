import QtQuick

// Configured at start: the restore screen, the restore with and without a deactivation PIN,
// the daemon notices, a configuration the user made and a configuration lost meanwhile.
UiTestCase {
    name: "Restore"

    function test_disable() {
        start({ "machine": "daemon" })
        waitScreen("RestoreDnsScreen")
        const button = item("restoreButton")
        compare(item("successText").text, "Endpoint configured.")
        compare(item("configuredLabel").text, "Configured")
        compare(button.text, "Disable Brevane")
        verify(!item("upgradeLabel").visible)
        verify(!item("backButton").visible)

        Harness.setKnob("daemon.hang", "held")
        click(button)
        verify(Harness.currentScreen().restoringDns)
        verify(button.busy && !button.enabled)
        verify(!item("settingsButton").enabled && !item("helpButton").enabled)
        requestClose()
        verify(window.visible, "closing is refused while restoring")
        Harness.setKnob("daemon.hang", "")
        waitScreen("ConfigureDnsScreen")
        verify(!Harness.hasTarvoService())
        // The profile was asked whether a PIN is needed; none was.
        compare(Harness.requestCount("/utility"), 1)
        verify(Harness.daemonRuns().some(function (r) { return r.indexOf("uninstall") === 0 }),
               Harness.daemonRuns().join("; "))
        compare(Harness.stackDepth(), 1)
    }

    function test_pin() {
        start({ "machine": "daemon", "profile": "pin" })
        waitScreen("RestoreDnsScreen")
        click(item("restoreButton"))
        const prompt = item("enterPinText")
        const field = item("pinEntryEdit")
        tryVerify(function () { return prompt.visible }, longWait)
        compare(prompt.text, "Enter Deactivation PIN")
        verify(!item("successText").visible)
        verify(field.visible)
        verify(field.activeFocus, "the PIN field has the focus")
        verify(item("backButton").visible)
        verify(Harness.hasTarvoService())

        // Only digits; the typed PIN is masked.
        for (const c of "12a34")
            keyClick(c)
        compare(field.text, "1234")
        compare(field.echoMode, TextInput.Password)
        keyClick(Qt.Key_Return)
        tryCompare(prompt, "text", "This Deactivation PIN is invalid.", longWait)
        compare(String(prompt.color), "#e3571b")
        verify(field.error)
        compare(field.text, "1234")
        verify(field.activeFocus)
        verify(Harness.hasTarvoService())
        verify(Harness.daemonRuns().some(function (r) { return r.indexOf("--pin=1234") >= 0 }))

        clearField(field)
        typeInto(field, "4321")
        click(item("restoreButton"))
        compare(prompt.text, "Enter Deactivation PIN")
        verify(!field.error)
        waitScreen("ConfigureDnsScreen")
        verify(!Harness.hasTarvoService())
    }

    // Escape while a PIN restore runs leaves the PIN prompt but not the request; when that PIN
    // is refused, the prompt comes back plain.
    function test_escapeDuringPinRestore() {
        start({ "machine": "daemon", "profile": "pin" })
        waitScreen("RestoreDnsScreen")
        click(item("restoreButton"))
        const prompt = item("enterPinText")
        tryVerify(function () { return prompt.visible }, longWait)
        const field = item("pinEntryEdit")
        for (const c of "1111")
            keyClick(c)
        // The daemon is held until the test lets it go: the keys below come while the PIN's
        // request is open, however long the test takes for them (each key click also delivers
        // the events that are due).
        Harness.setKnob("daemon.hang", "held")
        keyClick(Qt.Key_Return)
        const screen = Harness.currentScreen()
        verify(screen.restoringDns)
        verify(!item("backButton").visible)
        keyClick(Qt.Key_Return)
        pressEscape()
        verify(!screen.pinMode)
        verify(screen.restoringDns)
        verify(item("restoreButton").busy)
        verify(item("successText").visible)
        Harness.setKnob("daemon.hang", "")
        tryVerify(function () { return screen.pinMode && !screen.restoringDns }, longWait)
        compare(prompt.text, "Enter Deactivation PIN")
        verify(!field.error)
        compare(field.text, "1111")
        // One PIN was sent: the second Enter came while the request was open.
        compare(Harness.daemonRuns().filter(function (r) { return r.indexOf("--pin=") >= 0 }).length, 1)

        // Back leaves the prompt; Escape outside it does nothing.
        click(item("backButton"))
        verify(!screen.pinMode)
        pressEscape()
        compare(screenName(), "RestoreDnsScreen")
        compare(Harness.stackDepth(), 1)
    }

    // A failed restore shows the panel and returns to the plain screen, also from the PIN prompt;
    // the next press starts again without a PIN.
    function test_restoreError_data() {
        return [ { tag: "without PIN", pin: false }, { tag: "from the PIN prompt", pin: true } ]
    }

    function test_restoreError(data) {
        start({ "machine": "daemon", "profile": data.pin ? "pin" : "plain" })
        waitScreen("RestoreDnsScreen")
        const screen = Harness.currentScreen()
        const prompt = item("enterPinText")
        if (data.pin) {
            click(item("restoreButton"))
            tryVerify(function () { return screen.pinMode && !screen.restoringDns }, longWait)
            for (const c of "4321")
                keyClick(c)
        }
        Harness.setKnob("daemon.stop.exit", "3")
        if (data.pin)
            keyClick(Qt.Key_Return)
        else
            click(item("restoreButton"))
        const panel = item("dlgError")
        tryVerify(function () { return panel.visible }, longWait)
        compare(panel.text, "Restore DNS error")
        compare(panel.detailText, "The app was unable to stop the DNS manager utility. Please see the log for details.")
        verify(!screen.restoringDns)
        verify(!screen.pinMode)
        verify(!prompt.visible)
        verify(item("successText").visible)
        verify(!item("backButton").visible)
        confirm(panel)
        compare(screenName(), "RestoreDnsScreen")
        verify(item("restoreButton").enabled)
        verify(Harness.hasTarvoService())
        if (data.pin) {
            Harness.setKnob("daemon.stop.exit", "")
            click(item("restoreButton"))
            tryVerify(function () { return screen.pinMode && !screen.restoringDns }, longWait)
            compare(prompt.text, "Enter Deactivation PIN")
        }
    }

    function test_notices_data() {
        return [
            { tag: "update", variant: "update", text: "New version available. <a href=\"updatemsg\">Update</a>",
              link: "updatemsg", panel: "dlgTarvoUpdateAvailable",
              title: "Please update the DNS manager utility" },
            { tag: "dev build", variant: "dev", text: "Dev build installed. <a href=\"tarvodevbuild\">Update</a>",
              link: "tarvodevbuild", panel: "dlgTarvoDevBuildInstalled",
              title: "A development build of the DNS manager (tarvo) utility is installed" },
        ]
    }

    function test_notices(data) {
        start({ "machine": "daemon", "daemonVariant": data.variant })
        waitScreen("RestoreDnsScreen")
        const label = item("upgradeLabel")
        verify(label.visible)
        compare(label.text, data.text)
        const panel = item(data.panel)
        verify(!panel.visible)
        clickLink(label, data.link)
        verify(panel.visible)
        compare(panel.text, data.title)
        confirm(panel)
        compare(screenName(), "RestoreDnsScreen")
        verify(label.visible)
    }

    // DNS pointed at the service by the user: nothing to restore, the button leads on.
    function test_configuredByUser() {
        start({ "machine": "user" })
        waitScreen("RestoreDnsScreen")
        const button = item("restoreButton")
        compare(button.text, "Reconfigure")
        verify(!item("upgradeLabel").visible)
        click(button)
        waitScreen("ConfigureDnsScreen")
        compare(Harness.requestCount("/utility"), 0)
        compare(Harness.daemonRuns().length, 0)
    }

    function test_webPages() {
        start({ "machine": "daemon" })
        waitScreen("RestoreDnsScreen")
        click(item("helpButton"))
        // Only the drawn text of the full-width footer label is the link.
        const label = item("configuredLabel")
        mouseClick(label, 2, label.height / 2)
        compare(Harness.openedUrls().length, 1)
        mouseClick(label, label.width / 2, label.height / 2)
        compare(Harness.openedUrls(), ["https://" + Harness.docsHost() + "/docs/gui-setup-utility",
                                        "https://" + Harness.webHost() + "/status"])
    }

    // The configuration disappears while the preferences lie above the restore screen: the
    // whole stack gives way to the configure screen.
    function test_lostWhilePreferencesShown_data() {
        return [ { tag: "preferences", depth: 2 }, { tag: "advanced preferences", depth: 3 } ]
    }

    function test_lostWhilePreferencesShown(data) {
        start({ "machine": "daemon" })
        waitScreen("RestoreDnsScreen")
        click(item("settingsButton"))
        waitScreen("PreferencesScreen")
        if (data.depth === 3) {
            click(item("advancedButton"))
            waitScreen("AdvancedPreferencesScreen")
        }
        compare(Harness.stackDepth(), data.depth)

        Harness.removeTarvoService()
        Harness.elapseMonitorTimer()
        waitScreen("ConfigureDnsScreen")
        compare(Harness.stackDepth(), 1)
        pressEscape()
        compare(screenName(), "ConfigureDnsScreen")
        compare(Harness.stackDepth(), 1)
    }

    // On top of the stack the restore screen gives way by itself.
    function test_lostWhileShown() {
        start({ "machine": "daemon" })
        waitScreen("RestoreDnsScreen")
        Harness.removeTarvoService()
        Harness.elapseMonitorTimer()
        waitScreen("ConfigureDnsScreen")
        compare(Harness.stackDepth(), 1)
    }
}
