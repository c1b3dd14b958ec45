import QtQuick

// The start-up query: its failure, and the window that refuses to close until it is answered.
UiTestCase {
    name: "Query"

    function test_queryError() {
        start({ "machine": "queryError" })
        compare(screenName(), "InitializingScreen")
        const panel = item("dlgError")
        tryVerify(function () { return panel.visible }, longWait)
        compare(panel.text, "An error was encountered while querying the current DNS configuration state.")
        compare(panel.detailText, "An unexpected error occurred while checking the DNS configuration state. Please see the log for details.")
        compare(item("initLabel").text, "Checking DNS configuration...")
        verify(item("busyInit").running)

        requestClose()
        verify(window.visible, "closing is refused while the first screen shows")
        pressEscape()
        compare(screenName(), "InitializingScreen")

        confirm(panel)
        waitScreen("ConfigureDnsScreen")
        compare(Harness.stackDepth(), 1)
    }

    // While the query is open the window cannot be closed, and Escape changes nothing.
    function test_closeRefusedWhileQuerying() {
        start({ "machine": "user", "hold": ["/ip"], "waitForAnswer": false })
        tryVerify(function () { return Harness.requestCount("/ip") === 1 }, longWait)
        compare(screenName(), "InitializingScreen")
        requestClose()
        verify(window.visible, "closing is refused while querying")
        pressEscape()
        compare(screenName(), "InitializingScreen")
        Harness.releaseAnswer("/ip")
        waitScreen("RestoreDnsScreen")
        compare(Harness.stackDepth(), 1)
    }

    function test_answeredScreens_data() {
        return [
            { tag: "not configured", machine: "clean", screen: "ConfigureDnsScreen" },
            { tag: "configured by the utility", machine: "daemon", screen: "RestoreDnsScreen" },
            { tag: "configured by the user", machine: "user", screen: "RestoreDnsScreen" },
        ]
    }

    function test_answeredScreens(data) {
        start({ "machine": data.machine })
        waitScreen(data.screen)
        compare(Harness.stackDepth(), 1)
        verify(!item("dlgError").visible)
        // Nothing is under way, so the window may close now.
        verify(Harness.currentScreen().appCanExit())
    }
}
