import QtQuick
import QtTest

// The helpers of the interface tests: start the real window on a prepared machine, find the
// current screen's items, click, type and press keys on them.
TestCase {
    id: uiCase

    when: true
    property var window: null
    readonly property int longWait: 60000

    function start(scenario) {
        window = Harness.startApp(scenario || {})
        verify(window, "the window did not start")
        tryVerify(function () { return window.visible }, 5000, "the window is not shown")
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
        // The stack takes no input while a transition runs.
        tryVerify(function () { return !Harness.stackBusy() }, 5000, "the stack stays busy")
        wait(20)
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
        tryVerify(function () { return !panel.visible }, 2000)
    }

    // Picks an entry of an open or closed combo box by clicking its delegate.
    function choose(combo, text) {
        click(combo)
        tryVerify(function () { return combo.popup.opened }, 2000, "the list did not open")
        const list = combo.popup.contentItem
        const index = combo.find(text)
        verify(index >= 0, "no entry " + text)
        list.positionViewAtIndex(index, ListView.Contain)
        let entry = null
        tryVerify(function () {
            entry = Harness.findButton(list, text)
            return entry !== null
        }, 2000, "no delegate for " + text)
        wait(50)
        click(entry)
        tryVerify(function () { return !combo.popup.visible }, 2000)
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

    // Escape (or Back) as the window gets it: press and release.
    function pressEscape() {
        keyClick(Qt.Key_Escape)
        wait(50)
    }

    // A close request as the close button, the tray's Exit or the system sends it.
    function requestClose() {
        window.close()
        wait(50)
    }

    // A value of the settings file as text ("undefined" when absent).
    function stored(key) {
        return String(Harness.settingsValue(key))
    }

    function waitSettings(key, value) {
        tryVerify(function () { return String(Harness.settingsValue(key)) === String(value) }, 5000,
                  key + " is " + Harness.settingsValue(key) + ", expected " + value)
    }
}
