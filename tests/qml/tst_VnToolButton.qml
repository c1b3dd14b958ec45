import QtQuick
import QtTest
import "qrc:/qt/qml/brevane/screens/components"

TestCase {
    id: testCase
    name: "VnToolButton"
    when: windowShown
    visible: true
    width: 350
    height: 352

    Component {
        id: buttonComponent
        VnToolButton {
            x: 150
            y: 150
            imageSource: "qrc:/resources/settings.svg"
            tooltipText: "Preferences"
        }
    }

    Item {
        id: elsewhere
        x: 0
        y: 300
        width: 40
        height: 40
    }

    TextInput {
        id: editor
        x: 0
        y: 0
        width: 100
        height: 20
        activeFocusOnTab: true
    }

    function toolTipOf(button) {
        for (let i = 0; i < button.data.length; ++i) {
            if (button.data[i].delay !== undefined)
                return button.data[i]
        }
        return null
    }

    function init() {
        mouseMove(elsewhere, 20, 20)
    }

    function test_size() {
        const button = createTemporaryObject(buttonComponent, testCase)
        compare(button.width, 32)
        compare(button.height, 32)
        compare(button.contentItem.width, 32)
        compare(button.contentItem.height, 32)
        compare(button.background.color, "#00000000")
        compare(button.Accessible.name, "Preferences")
        button.color = "black"
        compare(button.background.color, "#000000")
        // Anchored top and bottom, the height follows; the width stays.
        const stretched = createTemporaryObject(stretchedComponent, elsewhere)
        compare(stretched.height, 40)
        compare(stretched.width, 32)
    }

    function test_iconColour_data() {
        return [
            { tag: "rest", enabled: true, hovered: false, colour: "#808080" },
            { tag: "hovered", enabled: true, hovered: true, colour: "#ffffff" },
            { tag: "disabled", enabled: false, hovered: false, colour: "#808080" },
            { tag: "disabled under pointer", enabled: false, hovered: true, colour: "#808080" },
        ]
    }

    function test_iconColour(data) {
        const button = createTemporaryObject(buttonComponent, testCase, { enabled: data.enabled })
        if (data.hovered)
            mouseMove(button, 16, 16)
        compare(button.contentItem.color, data.colour)
        compare(button.contentItem.status, Image.Ready)
    }

    // Shows after 1.5 s of rest, hides 5 s later under a still pointer. The test shortens both
    // times on the tool tip: the rule, not the clock, is under test.
    function test_toolTipTiming() {
        const button = createTemporaryObject(buttonComponent, testCase)
        const tip = toolTipOf(button)
        verify(tip)
        compare(tip.delay, 1500)
        compare(tip.timeout, 5000)
        tip.delay = 300
        tip.timeout = 600
        // The moments the tip shows and hides, taken as Qt changes it. Looked at only afterwards,
        // a test held up in between would see the tip late (its time-out then seems short), or
        // not at all (shown and hidden again while the test stood still).
        let shown = -1
        let hidden = -1
        let textShown = ""
        tip.visibleChanged.connect(() => {
            if (tip.visible && shown < 0) {
                shown = Date.now()
                textShown = tip.text
            } else if (!tip.visible && shown >= 0 && hidden < 0) {
                hidden = Date.now()
            }
        })
        const started = Date.now()
        mouseMove(button, 16, 16)
        verify(button.hovered)
        verify(!tip.visible)
        tryVerify(() => hidden >= 0, longWait, "the tip did not show and hide again")
        verify(shown - started >= 250, "shown after " + (shown - started) + " ms")
        compare(textShown, "Preferences")
        compare(tip.font.pixelSize, 13)
        verify(button.hovered, "the pointer stays")
        verify(hidden - shown >= 550, "hidden after " + (hidden - shown) + " ms")
    }

    function test_toolTipHidesWhenPointerLeaves() {
        const button = createTemporaryObject(buttonComponent, testCase)
        const tip = toolTipOf(button)
        tip.delay = 0
        // No time-out: only the pointer's leaving may hide it, however long the test takes.
        tip.timeout = -1
        mouseMove(button, 16, 16)
        tryVerify(() => tip.visible, longWait)
        mouseMove(elsewhere, 20, 20)
        tryVerify(() => !tip.visible, longWait)
    }

    // Without a delay a tool tip with text would show at once: an empty one stays hidden.
    function test_noToolTipWithoutText() {
        const button = createTemporaryObject(buttonComponent, testCase, { tooltipText: "" })
        const tip = toolTipOf(button)
        tip.delay = 0
        mouseMove(button, 16, 16)
        verify(button.hovered)
        verify(!tip.visible)
        compare(button.Accessible.name, "")
        button.tooltipText = "Preferences"
        tryVerify(() => tip.visible, longWait)
    }

    // Tab gives the button focus; a click leaves it where it was and still clicks.
    function test_focus() {
        const button = createTemporaryObject(buttonComponent, testCase)
        const clicked = createTemporaryObject(spyComponent, testCase, { target: button })
        editor.forceActiveFocus()
        mouseClick(button)
        compare(clicked.count, 1)
        verify(editor.activeFocus)
        verify(!button.activeFocus)
        keyClick(Qt.Key_Tab)
        verify(button.activeFocus)
    }

    Component {
        id: stretchedComponent
        VnToolButton {
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            imageSource: "qrc:/resources/menu.svg"
        }
    }

    Component {
        id: spyComponent
        SignalSpy {
            signalName: "clicked"
        }
    }
}
