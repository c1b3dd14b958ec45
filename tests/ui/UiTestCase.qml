import QtQuick
import QtTest

// The helpers of the interface tests: start the real window on a prepared machine, find the
// current screen's items, click, type and press keys on them.
TestCase {
    id: uiCase

    when: true
    property var window: null
    // The suite's generous wait (ms) for a state that is to come: what is awaited arrives long
    // before it, also on a loaded machine or when the test process is held up.
    readonly property int longWait: 60000

    function start(scenario) {
        window = Harness.startApp(scenario || {})
        verify(window, "the window did not start")
        if (scenario && scenario.inTray) {
            verify(!window.visible, "the utility starts in the tray")
            verify(Harness.trayIconVisible())
            // A click on the tray icon.
            window.restoreAppFromTray()
        }
        tryVerify(function () { return window.visible }, longWait, "the window is not shown")
        // A window shown again from the tray takes clicks only once it is mapped again.
        tryVerify(function () { return Harness.windowExposed() }, longWait,
                  "the window is not exposed")
        return window
    }

    function cleanup() {
        lastClick = Qt.point(-1, -1)
        Harness.stopApp()
        window = null
    }

    function screenName() {
        return Harness.currentScreenName()
    }

    function waitScreen(name, timeout) {
        tryVerify(function () { return Harness.currentScreenName() === name }, timeout || longWait,
                  "expected " + name + ", shown: " + Harness.currentScreenName())
        // The stack takes no input while a transition runs; the rest settles with it.
        waitRest()
    }

    // Until nothing in the window moves: transitions, knobs, fades.
    function waitRest() {
        tryVerify(function () { return !Harness.windowMoving() }, longWait, "the window keeps moving")
    }

    // Until the Engine and the stand-in service have nothing under way (but a request to
    // heldPath): what is to happen has happened.
    function waitIdle(heldPath) {
        verify(Harness.waitUntilIdle(heldPath || ""), "the Engine stays busy")
    }

    function item(name) {
        const found = Harness.findItem(Harness.currentScreen(), name)
        verify(found, "no item " + name + " on " + screenName())
        return found
    }

    property point lastClick: Qt.point(-1, -1)

    // A click in the middle of `target`. Two clicks at one spot in quick succession make a double
    // click, which a button does not take as a click: as a user would, the second one waits.
    function click(target) {
        verify(target.visible, "not visible: " + target)
        const spot = target.mapToItem(null, target.width / 2, target.height / 2)
        const again = Math.abs(spot.x - lastClick.x) < 5 && Math.abs(spot.y - lastClick.y) < 5
        lastClick = spot
        mouseClick(target, target.width / 2, target.height / 2, Qt.LeftButton, Qt.NoModifier,
                   again ? Qt.styleHints.mouseDoubleClickInterval + 50 : -1)
    }

    // Types into a text field as a user does: a click into it, then one key per character.
    function typeInto(field, text) {
        click(field)
        verify(field.activeFocus, "the field did not take the focus")
        for (let i = 0; i < text.length; ++i)
            keyClick(text[i])
    }

    function clearField(field) {
        click(field)
        keyClick(Qt.Key_A, Qt.ControlModifier)
        keyClick(Qt.Key_Backspace)
        compare(field.text, "")
    }

    // The OK button of a shown message panel.
    function confirm(panel) {
        verify(panel.visible, "the panel is not shown")
        const ok = Harness.findButton(panel, "OK")
        verify(ok, "no OK button")
        click(ok)
        tryVerify(function () { return !panel.visible }, longWait)
    }

    // Picks an entry of an open or closed combo box by clicking its delegate.
    function choose(combo, text) {
        click(combo)
        tryVerify(function () { return combo.popup.opened }, longWait, "the list did not open")
        const list = combo.popup.contentItem
        const index = combo.find(text)
        verify(index >= 0, "no entry " + text)
        list.positionViewAtIndex(index, ListView.Contain)
        let entry = null
        // The entry is made and lies wholly inside the shown part of the list.
        tryVerify(function () {
            entry = Harness.findButton(list, text)
            if (entry === null)
                return false
            const top = entry.mapToItem(list, 0, 0).y
            return top >= 0 && top + entry.height <= list.height && !list.moving
        }, longWait, "no delegate shown for " + text)
        click(entry)
        tryVerify(function () { return !combo.popup.visible }, longWait)
    }

    // Clicks the link `target` of a styled label.
    function clickLink(label, target) {
        for (let x = 1; x < label.width; x += 2) {
            if (label.linkAt(x, label.height / 2) === target) {
                mouseClick(label, x, label.height / 2)
                return
            }
        }
        fail("no link " + target + " in " + label.text)
    }

    // Escape (or Back) as the window gets it: press and release, handled on delivery.
    function pressEscape() {
        keyClick(Qt.Key_Escape)
    }

    // A close request as the close button, the tray's Exit or the system sends it; the closing
    // rule runs within the call.
    function requestClose() {
        window.close()
    }

    // A value of the settings file as text ("undefined" when absent).
    function stored(key) {
        return String(Harness.settingsValue(key))
    }

    function waitSettings(key, value) {
        tryVerify(function () { return String(Harness.settingsValue(key)) === String(value) },
                  longWait, key + " is " + Harness.settingsValue(key) + ", expected " + value)
    }
}
