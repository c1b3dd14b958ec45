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

        tryVerify(function () { return Harness.requestCount("/utility") === 1 }, longWait)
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

    // Enter in either field is the Configure button, and only while the button is enabled.
    function test_enterConfigures_data() {
        return [ { tag: "resolver ID field", field: "resolverId" },
                 { tag: "client name field", field: "clientName" } ]
    }

    function test_enterConfigures(data) {
        start()
        waitScreen("ConfigureDnsScreen")
        const field = item("resolverId")
        const button = item("configureButton")
        clearField(field)
        verify(item("clientName").text.length > 0)
        click(item(data.field))
        keyClick(Qt.Key_Return)
        waitIdle()
        compare(Harness.requestCount("/utility"), 0)
        verify(!Harness.currentScreen().configuringDns)

        typeInto(field, "abc123")
        verify(button.enabled)
        click(item(data.field))
        keyClick(Qt.Key_Return)
        waitScreen("RestoreDnsScreen")
        compare(Harness.requestCount("/utility"), 1)
    }

    // A client name that is not acceptable (here one left in the settings file) keeps Configure
    // disabled; an empty one is fine. Neither field takes a 33rd character.
    function test_acceptableInputOnly() {
        start({ "settings": { "clientName": "my pc!" } })
        waitScreen("ConfigureDnsScreen")
        const field = item("resolverId")
        const client = item("clientName")
        const button = item("configureButton")
        compare(client.text, "my pc!")
        typeInto(field, "abc123")
        verify(!button.enabled, "Configure with a client name that holds a blank")
        keyClick(Qt.Key_Return)
        waitIdle()
        compare(Harness.requestCount("/utility"), 0)
        clearField(client)
        verify(button.enabled, "Configure with an empty client name")

        clearField(field)
        typeInto(field, "a".repeat(40))
        compare(field.text, "a".repeat(32))
        typeInto(client, "b".repeat(40))
        compare(client.text, "b".repeat(32))
        verify(button.enabled)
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
        tryCompare(text, "text", "The resolver ID seems wrong. Please use the code from the website.", longWait)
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
        tryVerify(function () { return panel.visible }, longWait)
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
        waitIdle()
        compare(field.text, "")
        Harness.setClipboardText("clip-1")
        tryCompare(field, "text", "clip-1", longWait)
        verify(item("configureButton").enabled)
        clearField(field)
        typeInto(field, "x")
        Harness.setClipboardText("clip-2")
        waitIdle()
        compare(field.text, "x")

        // Also while the preferences lie above the screen.
        clearField(field)
        click(item("settingsButton"))
        waitScreen("PreferencesScreen")
        Harness.setClipboardText("clip-3")
        tryCompare(field, "text", "clip-3", longWait)
        pressEscape()
        waitScreen("ConfigureDnsScreen")
        compare(item("resolverId"), field)
    }

    // A mode of 1 left by an earlier version: the install hint and Cancel, nothing started. A
    // valid profile gets no answer; a rejected resolver ID keeps the hint and marks the text.
    function test_nativeMode_data() {
        return [ { tag: "valid profile", rejected: false }, { tag: "rejected ID", rejected: true } ]
    }

    function test_nativeMode(data) {
        start({ "settings": { "Preferences/mode": 1 } })
        waitScreen("ConfigureDnsScreen")
        if (data.rejected)
            Harness.setAnswer("/utility",
                              '{"success":false,"error":{"message":"Invalid configuration code","code":404}}', 404)
        const screen = Harness.currentScreen()
        const field = item("resolverId")
        const client = item("clientName")
        const button = item("configureButton")
        const text = item("instructionsText")
        const nativeText = "Press the \"Install\" button to complete the configuration."
        typeInto(field, "abc123")
        const clientText = client.text
        click(button)
        verify(item("installHint").visible)
        verify(!field.visible && !client.visible)
        compare(button.text, "Cancel")
        verify(!button.busy)
        verify(button.enabled)
        compare(text.text, nativeText)
        requestClose()
        verify(window.visible, "closing is refused during the native-mode wait")
        tryVerify(function () { return Harness.requestCount("/utility") === 1 }, longWait)
        waitIdle()
        compare(Harness.daemonRuns().length, 0)
        verify(!Harness.hasTarvoService())
        compare(screenName(), "ConfigureDnsScreen")
        verify(screen.configuringNative)
        compare(screen.configuringDns, !data.rejected)
        compare(screen.invalidResolverID, data.rejected)
        verify(item("installHint").visible)
        verify(!field.visible && !client.visible)
        compare(button.text, "Cancel")
        compare(text.text, nativeText)
        compare(String(text.color), data.rejected ? "#e3571b" : "#ffffff")
        verify(!item("dlgError").visible)

        click(button)
        verify(!item("installHint").visible)
        verify(field.visible && client.visible)
        compare(field.text, "abc123")
        compare(client.text, clientText)
        compare(button.text, "Configure")
        compare(text.text, "Paste the Resolver ID that is shown on the website.")
        verify(!screen.invalidResolverID)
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
