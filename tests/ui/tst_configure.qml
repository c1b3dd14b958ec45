import QtQuick

// Not configured at start: the configure screen, a configuration through the window, the
// service's refusals, the clipboard, the native-mode hint and the web pages.
UiTestCase {
    name: "Configure"

    function test_validIdConfigures() {
        start()
        waitScreen("ConfigureDnsScreen")
        const screen = Harness.currentScreen()
        const field = item("resolverId")
        const client = item("clientName")
        const button = item("configureButton")
        compare(item("footerText").text, "Not Configured")
        compare(item("instructionsText").text, "Paste the Resolver ID that is shown on the website.")
        compare(field.text, "")
        verify(client.text.length > 0, "the default client name is offered")
        verify(!button.enabled, "Configure needs a resolver ID")

        // Characters outside letters, digits and "-" cannot be typed.
        typeInto(field, "abc 1_23!")
        compare(field.text, "abc123")
        verify(button.enabled)
        clearField(client)
        typeInto(client, "my-pc")

        Harness.setAnswer("/utility", '{"success":true,"body":{"resolver":{"name":"home"},"type":"pro"}}',
                          200, "hold")
        click(button)
        verify(screen.configuringDns)
        verify(button.busy)
        verify(!button.enabled)
        verify(!field.enabled && !client.enabled)
        verify(!item("settingsButton").enabled && !item("helpButton").enabled)
        requestClose()
        verify(window.visible, "closing is refused while configuring")
        compare(screenName(), "ConfigureDnsScreen")

        tryVerify(function () { return Harness.requestCount("/utility") === 1 }, 10000)
        Harness.releaseAnswer("/utility")
        waitScreen("RestoreDnsScreen")
        compare(item("successText").text, "Endpoint configured.")
        compare(item("restoreButton").text, "Disable Brevane")

        const query = Harness.requestQueries("/utility")[0]
        compare(query.uid, "abc123")
        compare(query.client_id, "my-pc")
        verify(Harness.hasTarvoService())
        const runs = Harness.daemonRuns()
        verify(runs.some(function (r) { return r.indexOf("--vn=abc123/my-pc") >= 0 }), runs.join("; "))
        compare(stored("resolverId"), "abc123")
        compare(stored("clientName"), "my-pc")
    }

    // Enter in a field is the Configure button, and only while the button is enabled.
    function test_enterConfigures() {
        start()
        waitScreen("ConfigureDnsScreen")
        const field = item("resolverId")
        const client = item("clientName")
        clearField(field)
        click(client)
        keyClick(Qt.Key_Return)
        wait(200)
        compare(Harness.requestCount("/utility"), 0)
        verify(!Harness.currentScreen().configuringDns)

        typeInto(field, "abc123")
        keyClick(Qt.Key_Return)
        waitScreen("RestoreDnsScreen")
        compare(Harness.requestCount("/utility"), 1)
    }

    function test_rejectedId() {
        start()
        waitScreen("ConfigureDnsScreen")
        Harness.setAnswer("/utility",
                          '{"success":false,"error":{"message":"Invalid configuration code","code":404}}', 404)
        const field = item("resolverId")
        typeInto(field, "wrong1")
        click(item("configureButton"))
        const text = item("instructionsText")
        tryCompare(text, "text", "The resolver ID seems wrong. Please use the code from the website.", 10000)
        compare(String(text.color), "#e3571b")
        verify(field.error)
        verify(!item("dlgError").visible, "a rejected ID is shown inline")
        verify(field.enabled)
        verify(!Harness.hasTarvoService())
        compare(Harness.daemonRuns().length, 0)

        // Editing keeps the rejection until Configure is pressed again.
        keyClick(Qt.Key_Backspace)
        compare(text.text, "The resolver ID seems wrong. Please use the code from the website.")
        verify(field.error)
        Harness.setAnswer("/utility", '{"success":true,"body":{"resolver":{"name":"home"},"type":"pro"}}',
                          200, "hold")
        click(item("configureButton"))
        compare(text.text, "Paste the Resolver ID that is shown on the website.")
        verify(!field.error)
        Harness.releaseAnswer("/utility")
        waitScreen("RestoreDnsScreen")
    }

    function test_serviceError() {
        start()
        waitScreen("ConfigureDnsScreen")
        Harness.setAnswer("/utility", '{"success":false,"error":{"message":"Your plan has expired.","code":12}}')
        const field = item("resolverId")
        typeInto(field, "abc123")
        click(item("configureButton"))
        const panel = item("dlgError")
        tryVerify(function () { return panel.visible }, 10000)
        compare(panel.text, "DNS configuration error")
        compare(panel.detailText, "Your plan has expired.")
        verify(!Harness.currentScreen().configuringDns)
        confirm(panel)
        compare(field.text, "abc123")
        verify(item("configureButton").enabled, "Configure can be tried again")
        compare(screenName(), "ConfigureDnsScreen")
        verify(!Harness.hasTarvoService())
    }

    // A resolver ID copied to the clipboard fills an empty field, and only an empty one.
    function test_clipboard() {
        start()
        waitScreen("ConfigureDnsScreen")
        const field = item("resolverId")
        Harness.setClipboardText("not an id!")
        wait(50)
        compare(field.text, "")
        Harness.setClipboardText("clip-1")
        tryCompare(field, "text", "clip-1", 2000)
        verify(item("configureButton").enabled)
        clearField(field)
        typeInto(field, "x")
        Harness.setClipboardText("clip-2")
        wait(100)
        compare(field.text, "x")

        // Also while the preferences lie above the screen.
        clearField(field)
        click(item("settingsButton"))
        waitScreen("PreferencesScreen")
        Harness.setClipboardText("clip-3")
        wait(100)
        pressEscape()
        waitScreen("ConfigureDnsScreen")
        compare(item("resolverId").text, "clip-3")
    }

    // A mode of 1 left by an earlier version: the install hint and Cancel, nothing started.
    function test_nativeMode() {
        start({ "settings": { "Preferences/mode": 1 } })
        waitScreen("ConfigureDnsScreen")
        const field = item("resolverId")
        const client = item("clientName")
        const button = item("configureButton")
        typeInto(field, "abc123")
        const clientText = client.text
        click(button)
        verify(item("installHint").visible)
        verify(!field.visible && !client.visible)
        compare(button.text, "Cancel")
        verify(!button.busy)
        verify(button.enabled)
        compare(item("instructionsText").text, "Press the \"Install\" button to complete the configuration.")
        requestClose()
        verify(window.visible, "closing is refused during the native-mode wait")
        tryVerify(function () { return Harness.requestCount("/utility") === 1 }, 10000)
        wait(500)
        compare(Harness.daemonRuns().length, 0)
        verify(!Harness.hasTarvoService())
        compare(screenName(), "ConfigureDnsScreen")

        click(button)
        verify(!item("installHint").visible)
        verify(field.visible && client.visible)
        compare(field.text, "abc123")
        compare(client.text, clientText)
        compare(button.text, "Configure")
        compare(item("instructionsText").text, "Paste the Resolver ID that is shown on the website.")
        verify(field.enabled)
    }

    function test_webPages() {
        start()
        waitScreen("ConfigureDnsScreen")
        click(item("helpButton"))
        click(item("footerText"))
        compare(Harness.openedUrls(), ["https://" + Harness.docsHost() + "/docs/gui-setup-utility",
                                        "https://" + Harness.webHost() + "/status"])
    }
}
