import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Qt.labs.platform as Platform
import "qrc:/qt/qml/brevane/screens/components"

// The main window with a fake VnEngine and small screens that implement the screen protocol.
TestCase {
    id: testCase
    name: "Main"
    when: windowShown

    property var window: null
    // What became of the last close request: "closed", "hidden" or "refused".
    property var closeOutcomes: []

    readonly property url protocolScreen: Qt.resolvedUrl("screens/ProtocolScreen.qml")
    readonly property url plainScreen: Qt.resolvedUrl("screens/PlainScreen.qml")

    // Whether this desktop has a system tray, asked of the platform, not of the window under test.
    Platform.SystemTrayIcon {
        id: desktopTray
    }

    function findItem(parentItem, predicate) {
        for (let i = 0; i < parentItem.children.length; ++i) {
            const child = parentItem.children[i]
            if (predicate(child))
                return child
            const inner = findItem(child, predicate)
            if (inner)
                return inner
        }
        return null
    }

    function findObject(list, predicate) {
        for (let i = 0; i < list.length; ++i) {
            if (predicate(list[i]))
                return list[i]
        }
        return null
    }

    function stackView() {
        return findObject(window.contentItem.children,
                          (c) => c.depth !== undefined && c.currentItem !== undefined)
    }
    // The tray icon, null until it is first shown.
    function trayIcon() {
        return findObject(window.contentItem.children,
                          (c) => c.item && c.item.supportsMessages !== undefined)?.item ?? null
    }
    function trayMenu() {
        const icon = trayIcon()
        return icon ? icon.contextMenu : null
    }
    // What the tray icon shows, or will show once it is created.
    function trayState() {
        const icon = trayIcon()
        if (icon) {
            compare(icon.tooltip, window.trayTooltip)
            compare(String(icon.icon.source), String(window.trayIconSource))
        }
        return { tooltip: window.trayTooltip, icon: String(window.trayIconSource) }
    }
    function logWindowLoader() {
        return findObject(window.contentItem.children, (c) => c.displayLogWindow !== undefined)
    }
    function titlebar() {
        return findObject(window.contentItem.children,
                          (c) => c.height === 30 && c.width === 350 && c.clip)
    }
    // The window buttons lie at the right end of the title bar: minimize, then close.
    function windowButton(right) {
        return findObject(window.contentItem.children,
                          (c) => c.width === 30 && c.height === 30 && c.y === 0
                                 && c.x === (right ? 320 : 290))
    }

    // The window buttons only show on Windows; the tests below show them to drive them.
    function showWindowButtons() {
        const minimize = windowButton(false)
        const close = windowButton(true)
        verify(minimize && close)
        minimize.visible = true
        close.visible = true
        return { minimize: minimize, close: close }
    }

    // systemTray: true or false stands in for the desktop's answer whether it has a system tray
    // (there is none here: no status notifier host); undefined keeps the real answer.
    function createMain(systemTray) {
        const component = Qt.createComponent("qrc:/qt/qml/brevane/Main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null, systemTray === undefined
                                              ? {} : { "isTrayAvailable": systemTray })
        verify(window)
        // The content takes the window's size once the window is on screen.
        if (window.visible)
            tryCompare(window.contentItem, "width", 350, longWait)
        window.closing.connect((close) => {
            closeOutcomes.push(close.accepted ? "closed" : (window.visible ? "refused" : "hidden"))
        })
        return window
    }

    // Replaces the whole stack by one test screen.
    function showScreen(url, properties) {
        const stack = stackView()
        stack.clear(StackView.Immediate)
        return stack.push(url, properties || {}, StackView.Immediate)
    }

    function init() {
        VnEngine.reset()
        VnEngine.clearSettings()
        closeOutcomes = []
    }

    function cleanup() {
        if (window) {
            const loader = logWindowLoader()
            if (loader)
                loader.source = ""
            window.destroy()
        }
        window = null
    }

    function test_firstScreenWithoutTransition() {
        createMain()
        const stack = stackView()
        compare(stack.depth, 1)
        verify(String(stack.currentItem.Accessible.name).length > 0)
        verify(!stack.busy, "the first screen is animated")
        compare(stack.currentItem.opacity, 1)
        compare(stack.currentItem.x, 0)
        compare(VnEngine.stateQueries, 1)
        verify(window.visible)
        // The first screen refuses closing while it asks for the state.
        window.close()
        compare(closeOutcomes, ["refused"])
        verify(window.visible)
    }

    function test_closingRule_data() {
        // screen: "allows", "refuses" or "none" (offers no appCanExit); systemTray: the
        // desktop's answer, undefined for the real one (none here)
        const hasTray = desktopTray.available
        return [
            { tag: "allowed, no tray", screen: "allows", tray: 0, toTray: 0, shift: false, exit: false, systemTray: true, outcome: "closed" },
            { tag: "no function, no tray", screen: "none", tray: 0, toTray: 0, shift: false, exit: false, systemTray: true, outcome: "closed" },
            { tag: "refused, no tray", screen: "refuses", tray: 0, toTray: 0, shift: false, exit: false, systemTray: true, outcome: "refused" },
            { tag: "tray, close to tray off", screen: "allows", tray: 1, toTray: 0, shift: false, exit: false, systemTray: true, outcome: "closed" },
            { tag: "tray, close to tray", screen: "allows", tray: 1, toTray: 1, shift: false, exit: false, systemTray: true, outcome: "hidden" },
            { tag: "no function, close to tray", screen: "none", tray: 1, toTray: 1, shift: false, exit: false, systemTray: true, outcome: "hidden" },
            { tag: "refused, close to tray", screen: "refuses", tray: 1, toTray: 1, shift: false, exit: false, systemTray: true, outcome: "refused" },
            { tag: "close to tray, Shift held", screen: "allows", tray: 1, toTray: 1, shift: true, exit: false, systemTray: true, outcome: "closed" },
            { tag: "close to tray, Exit chosen", screen: "allows", tray: 1, toTray: 1, shift: false, exit: true, systemTray: true, outcome: "closed" },
            { tag: "refused, Exit chosen", screen: "refuses", tray: 1, toTray: 1, shift: false, exit: true, systemTray: true, outcome: "refused" },
            { tag: "close to tray without icon", screen: "allows", tray: 0, toTray: 1, shift: false, exit: false, systemTray: true, outcome: "closed" },
            // The window could never come back from a tray that is not there.
            { tag: "close to tray, no system tray", screen: "allows", tray: 1, toTray: 1, shift: false, exit: false, systemTray: false, outcome: "closed" },
            { tag: "refused, no system tray", screen: "refuses", tray: 1, toTray: 1, shift: false, exit: false, systemTray: false, outcome: "refused" },
            { tag: "close to tray, this desktop", screen: "allows", tray: 1, toTray: 1, shift: false, exit: false, systemTray: undefined, outcome: hasTray ? "hidden" : "closed" },
        ]
    }

    // Where a row leaves the answer to the desktop, the window gives the platform's.
    function compareDesktopTray(systemTray) {
        if (systemTray === undefined)
            compare(window.isTrayAvailable, desktopTray.available, "the window's system tray")
    }

    function test_closingRule(data) {
        VnEngine.store("Preferences/showTrayIcon", data.tray)
        VnEngine.store("Preferences/closeToTray", data.toTray)
        // Shift held at start keeps the window from starting in the tray.
        VnEngine.shiftKeyDown = true
        createMain(data.systemTray)
        compareDesktopTray(data.systemTray)
        verify(window.visible)
        let screen
        if (data.screen === "none")
            screen = showScreen(plainScreen)
        else
            screen = showScreen(protocolScreen, { canExit: data.screen === "allows" })
        VnEngine.shiftKeyDown = data.shift
        // Exit of the tray menu sets this flag before it closes the window.
        if (data.exit)
            window.isExitFromTrayMenu = true
        window.close()
        compare(closeOutcomes, [data.outcome])
        compare(window.visible, data.outcome === "refused")
        if (data.screen !== "none")
            compare(screen.exitQuestions, 1)
    }

    // "Show App" brings a window hidden to the tray back with the same screen.
    function test_hiddenWindowComesBack() {
        VnEngine.store("Preferences/showTrayIcon", 1)
        VnEngine.store("Preferences/closeToTray", 1)
        VnEngine.shiftKeyDown = true
        createMain(true)
        verify(window.visible)
        VnEngine.shiftKeyDown = false
        const screen = showScreen(protocolScreen)
        window.close()
        compare(closeOutcomes, ["hidden"])
        const showApp = trayMenu().items[0]
        showApp.triggered()
        verify(window.visible)
        compare(stackView().currentItem, screen)
    }

    function test_startHiddenInTray_data() {
        const hasTray = desktopTray.available
        return [
            { tag: "both keys", tray: 1, toTray: 1, shift: false, systemTray: true, shown: false, icon: true },
            { tag: "both keys, Shift held", tray: 1, toTray: 1, shift: true, systemTray: true, shown: true, icon: true },
            { tag: "icon only", tray: 1, toTray: 0, shift: false, systemTray: true, shown: true, icon: true },
            { tag: "close to tray without icon", tray: 0, toTray: 1, shift: false, systemTray: true, shown: true, icon: false },
            { tag: "neither", tray: 0, toTray: 0, shift: false, systemTray: true, shown: true, icon: false },
            { tag: "text true counts as off", tray: "true", toTray: "true", shift: false, systemTray: true, shown: true, icon: false },
            // Hidden in a tray that is not there, the window could never be shown.
            { tag: "both keys, no system tray", tray: 1, toTray: 1, shift: false, systemTray: false, shown: true, icon: true },
            { tag: "both keys, this desktop", tray: 1, toTray: 1, shift: false, systemTray: undefined, shown: !hasTray, icon: true },
        ]
    }

    function test_startHiddenInTray(data) {
        VnEngine.store("Preferences/showTrayIcon", data.tray)
        VnEngine.store("Preferences/closeToTray", data.toTray)
        VnEngine.shiftKeyDown = data.shift
        createMain(data.systemTray)
        compareDesktopTray(data.systemTray)
        wait(0)
        compare(window.visible, data.shown)
        const icon = trayIcon()
        // Never shown, the icon is not created at all.
        compare(icon !== null, data.icon)
        compare(trayState().tooltip, "Not Configured - unknown state")
        compare(trayState().icon, "qrc:/resources/vn_notconfigured_light.svg")
        if (icon) {
            verify(icon.visible)
            compare(icon.menu, trayMenu())
        }
        // The state query runs while the window stays in the tray.
        compare(VnEngine.stateQueries, 1)
    }

    function test_menuAttachedOnlyWhileShown() {
        createMain()
        compare(trayIcon(), null)
        window.setTrayIconVisible(false)
        compare(trayIcon(), null)
        window.setTrayIconVisible(true)
        const icon = trayIcon()
        const menu = trayMenu()
        verify(icon && menu)
        verify(icon.visible)
        compare(icon.menu, menu)
        window.setTrayIconVisible(false)
        compare(icon.menu, null)
        window.setTrayIconVisible(true)
        compare(icon.menu, menu)
        compare(menu.items.length, 2)
        compare(menu.items[0].text, "Show App")
        compare(menu.items[1].text, "Exit")
    }

    function test_engineSignals_data() {
        const configured = "qrc:/resources/vn_configured_light.svg"
        const notConfigured = "qrc:/resources/vn_notconfigured_light.svg"
        const unknown = "Not Configured - unknown state"
        return [
            { tag: "query true, by app", emit: () => VnEngine.dnsConfiguredQueryResponse(true), byApp: true, tooltip: "Configured - abc", icon: configured },
            { tag: "query true, by user", emit: () => VnEngine.dnsConfiguredQueryResponse(true), byApp: false, tooltip: "Configured - By User", icon: configured },
            { tag: "query false", emit: () => VnEngine.dnsConfiguredQueryResponse(false), byApp: false, tooltip: "Not Configured", icon: notConfigured },
            { tag: "configured", emit: () => VnEngine.dnsConfigured(), byApp: true, tooltip: "Configured - abc", icon: configured },
            { tag: "configured by user", emit: () => VnEngine.dnsConfigured(), byApp: false, tooltip: "Configured - By User", icon: configured },
            { tag: "configure error", emit: () => VnEngine.dnsConfigureError("x"), byApp: true, tooltip: "Not Configured - A configure error occurred", icon: notConfigured },
            { tag: "restored", emit: () => VnEngine.dnsRestored(), byApp: true, tooltip: "Not Configured", icon: notConfigured },
            { tag: "restore error", emit: () => VnEngine.dnsRestoreError("x"), byApp: true, tooltip: "Configured - A restore error occurred", icon: configured },
            { tag: "unexpectedly restored", emit: () => VnEngine.dnsUnexpectedlyRestored("gone"), byApp: true, tooltip: "Not Configured", icon: notConfigured },
            { tag: "query error", emit: () => VnEngine.dnsConfiguredQueryError("x"), byApp: true, tooltip: unknown, icon: notConfigured },
            { tag: "invalid resolver ID", emit: () => VnEngine.invalidResolverId(), byApp: true, tooltip: unknown, icon: notConfigured },
            { tag: "PIN required", emit: () => VnEngine.pinRequired(), byApp: true, tooltip: unknown, icon: notConfigured },
        ]
    }

    function test_engineSignals(data) {
        createMain()
        // Hidden or shown, the icon follows the state all the same.
        window.setTrayIconVisible(data.tag.length % 2 === 0)
        VnEngine.configuredByApp = data.byApp
        VnEngine.resolverIdAnswer = "abc"
        data.emit()
        compare(trayState().tooltip, data.tooltip)
        compare(trayState().icon, data.icon)
        // An icon shown only now starts with that state.
        window.setTrayIconVisible(true)
        compare(trayIcon().tooltip, data.tooltip)
        compare(String(trayIcon().icon.source), data.icon)
    }

    // Before Qt 6.5 there is no colour scheme to ask; that must not read as dark.
    function test_noColorSchemeIsLight() {
        if (Qt.styleHints.colorScheme !== undefined)
            skip("this Qt reports a colour scheme")
        createMain()
        compare(window.isDarkTheme, false)
        VnEngine.dnsConfigured()
        compare(trayState().icon, "qrc:/resources/vn_configured_light.svg")
    }

    // The dark variants, as a dark colour scheme picks them.
    function test_darkTrayPictures() {
        createMain()
        window.isDarkTheme = true
        VnEngine.dnsConfigured()
        compare(trayState().icon, "qrc:/resources/vn_configured_dark.svg")
        window.setTrayIconVisible(true)
        VnEngine.dnsRestored()
        compare(trayState().icon, "qrc:/resources/vn_notconfigured_dark.svg")
    }

    function test_escape_data() {
        return [
            { tag: "single plain screen stays", screens: ["plain"], depth: 1, backClicks: 0 },
            { tag: "plain screen pops", screens: ["plain", "plain"], depth: 1, backClicks: 0 },
            { tag: "protocol screen is asked", screens: ["plain", "protocol"], depth: 2, backClicks: 1 },
            { tag: "single protocol screen is asked", screens: ["protocol"], depth: 1, backClicks: 1 },
        ]
    }

    function test_escape(data) {
        createMain()
        const stack = stackView()
        stack.clear(StackView.Immediate)
        let top = null
        for (const kind of data.screens)
            top = stack.push(kind === "plain" ? plainScreen : protocolScreen, {}, StackView.Immediate)
        window.requestActivate()
        tryVerify(() => window.active, longWait)
        // What the stack leaves unaccepted travels on to the item beneath it.
        const beneath = []
        window.contentItem.Keys.released.connect((event) => beneath.push(event.key))

        // Only the release acts.
        keyPress(Qt.Key_Escape)
        compare(stack.depth, data.screens.length)
        keyRelease(Qt.Key_Escape)
        tryCompare(stack, "busy", false, longWait)
        compare(stack.depth, data.depth)
        if (data.screens[data.screens.length - 1] === "protocol")
            compare(top.backClicks, data.backClicks)
        compare(beneath, [], "Escape is accepted by the stack")

        // Other keys are left alone.
        keyClick(Qt.Key_Backspace)
        compare(stack.depth, data.depth)
        compare(beneath, [Qt.Key_Backspace])
    }

    function test_oneLogWindowAtATime() {
        createMain()
        const loader = logWindowLoader()
        compare(loader.item, null)
        loader.displayLogWindow()
        tryVerify(() => loader.item !== null, longWait)
        const first = loader.item
        tryVerify(() => first.visible, longWait)
        first.objectName = "first"
        loader.displayLogWindow()
        compare(loader.item.objectName, "first")

        first.close()
        tryVerify(() => loader.item === null, longWait)
        loader.displayLogWindow()
        tryVerify(() => loader.item !== null, longWait)
        verify(loader.item.objectName !== "first", "the closed log window came back")
        tryVerify(() => loader.item.visible, longWait)
    }

    function test_positionKeptInAppWindow() {
        createMain()
        window.x = 123
        window.y = 45
        // Written back shortly after the last change.
        tryVerify(() => Number(VnEngine.storedValue("AppWindow/x")) === 123, longWait)
        tryVerify(() => Number(VnEngine.storedValue("AppWindow/y")) === 45, longWait)
        window.destroy()
        window = null

        VnEngine.store("AppWindow/x", 211)
        VnEngine.store("AppWindow/y", 77)
        createMain()
        compare(window.x, 211)
        compare(window.y, 77)
    }

    function test_titlebarHighlight() {
        createMain()
        const bar = titlebar()
        verify(bar)
        compare(bar.opacity, 0)
        mouseMove(window.contentItem, 100, 15)
        tryCompare(bar, "opacity", 0.12, longWait)
        mouseMove(window.contentItem, 100, 100)
        tryCompare(bar, "opacity", 0, longWait)
    }

    function test_windowButtonHoverColours() {
        createMain()
        const minimize = windowButton(false)
        const close = windowButton(true)
        verify(minimize && close)
        compare(minimize.visible, window.isVn_OS_WIN)
        minimize.visible = true
        close.visible = true
        // Each highlight is a rectangle in a clipping item, which keeps only the close button's
        // top right corner rounded.
        const minimizeHighlight = minimize.children[0].children[0]
        const closeHighlight = close.children[0].children[0]
        compare(minimizeHighlight.radius, 0)
        compare(closeHighlight.radius, 10)
        compare(minimizeHighlight.color, Qt.rgba(0, 0, 0, 0))
        compare(closeHighlight.color, Qt.rgba(0, 0, 0, 0))

        mouseMove(window.contentItem, 305, 15)
        tryCompare(minimizeHighlight, "color", "#1affffff", longWait)
        compare(closeHighlight.color, Qt.rgba(0, 0, 0, 0))
        // The title bar highlights over its buttons too. Qt 6.4 lets the top item's hover handler
        // hide the ones beneath from the pointer; the buttons show only on Windows (Qt 6.8).
        if (testQtVersion >= 0x060800)
            tryCompare(titlebar(), "opacity", 0.12, longWait)

        mouseMove(window.contentItem, 335, 15)
        tryCompare(closeHighlight, "color", "#c42b1c", longWait)
        tryCompare(minimizeHighlight, "color", Qt.rgba(0, 0, 0, 0), longWait)

        mouseMove(window.contentItem, 100, 200)
        tryCompare(closeHighlight, "color", Qt.rgba(0, 0, 0, 0), longWait)
    }

    // The screens reach the style singleton through the components folder's qmldir.
    function test_styleSingletonResolves() {
        compare(UIStyle.fontSize, 14)
        compare(UIStyle.textColor, "#ffffff")
    }

    // A drag that starts on a window button never moves the window; elsewhere on the strip it
    // does.
    function test_dragNotFromWindowButtons_data() {
        return [
            { tag: "minimize button", x: 305, moves: false },
            { tag: "close button", x: 335, moves: false },
            { tag: "title bar", x: 100, moves: true },
        ]
    }

    function test_dragNotFromWindowButtons(data) {
        createMain()
        showWindowButtons()
        const drag = findObject(titlebar().data, (c) => c.xAxis !== undefined && c.grabPermissions !== undefined)
        verify(drag)
        let activations = 0
        drag.activeChanged.connect(() => { if (drag.active) ++activations })
        const area = window.contentItem
        mouseMove(area, data.x, 15)
        mousePress(area, data.x, 15)
        // Past the drag threshold, still over the press's button.
        for (let step = 1; step <= 5; ++step)
            mouseMove(area, data.x - 2.4 * step, 15 + 2.4 * step, -1, Qt.LeftButton)
        compare(activations > 0, data.moves)
        mouseRelease(area, data.x - 12, 27)
        verify(window.visible)
    }

    // The close button closes through the closing rule; the minimize button minimizes.
    function test_windowButtonsAct_data() {
        return [
            { tag: "close", button: "close", canExit: true, outcome: "closed" },
            { tag: "close refused", button: "close", canExit: false, outcome: "refused" },
            { tag: "minimize", button: "minimize", canExit: true, outcome: "" },
        ]
    }

    function test_windowButtonsAct(data) {
        createMain()
        const buttons = showWindowButtons()
        const screen = showScreen(protocolScreen, { canExit: data.canExit })
        const button = data.button === "close" ? buttons.close : buttons.minimize
        mouseClick(button, 15, 15)
        if (data.button === "close") {
            compare(closeOutcomes, [data.outcome])
            compare(screen.exitQuestions, 1)
        } else {
            tryCompare(window, "visibility", Window.Minimized, longWait)
            compare(closeOutcomes, [])
        }
    }

    // Only a click on the icon (Trigger) brings the window back from the tray.
    function test_trayActivation_data() {
        return [
            { tag: "trigger", reason: Platform.SystemTrayIcon.Trigger, shown: true },
            { tag: "double click", reason: Platform.SystemTrayIcon.DoubleClick, shown: false },
            { tag: "context", reason: Platform.SystemTrayIcon.Context, shown: false },
            { tag: "middle click", reason: Platform.SystemTrayIcon.MiddleClick, shown: false },
            { tag: "unknown", reason: Platform.SystemTrayIcon.Unknown, shown: false },
        ]
    }

    function test_trayActivation(data) {
        VnEngine.store("Preferences/showTrayIcon", 1)
        createMain()
        window.closeAppToTray()
        verify(!window.visible)
        trayIcon().activated(data.reason)
        compare(window.visible, data.shown)
    }

    // A colour-scheme change picks the picture for the Engine's state at that moment, not the
    // last signal's. (Qt 6.4 has no such change signal: the handler is called as the signal would.)
    function test_colourSchemeFollowsEngineState_data() {
        return [
            { tag: "configured after a restore signal", signal: () => VnEngine.dnsRestored(), configured: true,
              icon: "qrc:/resources/vn_configured_dark.svg" },
            { tag: "not configured after a configured signal", signal: () => VnEngine.dnsConfigured(), configured: false,
              icon: "qrc:/resources/vn_notconfigured_dark.svg" },
        ]
    }

    function test_colourSchemeFollowsEngineState(data) {
        createMain()
        const schemeWatch = findObject(window.data, (c) => c.target === Qt.styleHints)
        verify(schemeWatch)
        data.signal()
        window.setTrayIconVisible(true)
        const tooltip = trayState().tooltip
        VnEngine.configured = data.configured
        window.isDarkTheme = true
        schemeWatch.onColorSchemeChanged()
        compare(trayState().icon, data.icon)
        compare(trayState().tooltip, tooltip)
    }

    // Both notices apply: only the update notice shows.
    function test_restoreNotices_data() {
        return [
            { tag: "update and dev build", update: true, dev: true, text: "New version available. <a href=\"updatemsg\">Update</a>" },
            { tag: "dev build only", update: false, dev: true, text: "Dev build installed. <a href=\"tarvodevbuild\">Update</a>" },
        ]
    }

    function test_restoreNotices(data) {
        VnEngine.configuredByApp = true
        VnEngine.updateAvailable = data.update
        VnEngine.devBuildInstalled = data.dev
        createMain()
        VnEngine.dnsConfiguredQueryResponse(true)
        const stack = stackView()
        tryVerify(() => stack.currentItem && stack.currentItem.pinMode !== undefined && !stack.busy,
                  longWait)
        const label = findItem(stack.currentItem, (c) => c.objectName === "upgradeLabel")
        verify(label)
        verify(label.visible)
        compare(label.text, data.text)
    }
}
