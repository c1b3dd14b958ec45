import QtQuick
import QtTest
import "qrc:/qt/qml/brevane/screens/components"

TestCase {
    id: testCase
    name: "VnComboBox"
    when: windowShown
    visible: true
    width: 350
    height: 352

    // A preference row as the preferences screen lays it out.
    Rectangle {
        id: row
        x: 10
        y: 60
        width: 330
        height: 40
        color: "#19ffffff"
    }

    Item {
        id: elsewhere
        x: 0
        y: 320
        width: 20
        height: 20
    }

    Component {
        id: comboComponent
        VnComboBox {
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            anchors.rightMargin: 16
            width: parent.width * 0.45
        }
    }

    // Records what the component would announce, through its own handlers.
    Component {
        id: announcingComponent
        VnComboBox {
            property var spoken: []
            function announceEntry(index) {
                spoken = spoken.concat([textAt(index)])
            }
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            anchors.rightMargin: 16
            width: parent.width * 0.45
        }
    }

    Component {
        id: spyComponent
        SignalSpy {
            signalName: "activated"
        }
    }

    ListModel {
        id: languages
        Component.onCompleted: {
            const names = ["English", "العربية", "Čeština", "Deutsch", "Español", "فارسی",
                           "Français", "हिन्दी", "Bahasa Indonesia", "Italiano", "日本語", "한국어",
                           "Polski", "Português", "Русский", "Türkçe", "Українська",
                           "Tiếng Việt", "简体中文", "繁體中文", "System"]
            for (let i = 0; i < names.length; ++i)
                append({ name: names[i], code: "c" + i })
        }
    }

    function init() {
        // The announcements must not fail on Qt versions without Accessible.announce.
        failOnWarning(/TypeError|ReferenceError|announce|Polite/)
        mouseMove(elsewhere, 10, 10)
    }

    function openList(combo) {
        mouseClick(combo)
        tryVerify(() => combo.popup.opened, longWait)
        const list = combo.popup.contentItem
        tryVerify(() => list.count === combo.count, longWait)
        return list
    }

    // Every kind of model the screens pass shows its entries' texts.
    function test_entries_data() {
        return [
            { tag: "strings", model: ["Auto", "Manual"], textRole: "", texts: ["Auto", "Manual"] },
            { tag: "objects", model: [{ label: "DoH", id: 0 }, { label: "DoH3", id: 1 }],
              textRole: "label", texts: ["DoH", "DoH3"] },
            { tag: "list model", model: "languages", textRole: "name",
              texts: ["English", "العربية", "Čeština"] },
        ]
    }

    function test_entries(data) {
        const combo = createTemporaryObject(comboComponent, row, {
            model: data.model === "languages" ? languages : data.model,
            textRole: data.textRole })
        compare(combo.displayText, data.texts[0])
        compare(combo.contentItem.text, data.texts[0])
        const list = openList(combo)
        for (let i = 0; i < data.texts.length; ++i) {
            const entry = list.itemAtIndex(i)
            verify(entry, "entry " + i)
            compare(entry.text, data.texts[i])
            compare(entry.height, 24)
            compare(entry.width, list.width)
            compare(entry.contentItem.horizontalAlignment, Text.AlignRight)
            compare(entry.contentItem.color, "#000000")
            compare(entry.font.pixelSize, 13)
            compare(entry.font.bold, false)
        }
        combo.popup.close()
    }

    // Sized to its entries under the combo box, or to the window less its margins.
    function test_listHeight_data() {
        return [
            { tag: "two entries", model: ["Auto", "Manual"], height: 72, y: 40, scrolls: false },
            { tag: "21 languages", model: "languages", height: 336, scrolls: true },
        ]
    }

    function test_listHeight(data) {
        const combo = createTemporaryObject(comboComponent, row, {
            model: data.model === "languages" ? languages : data.model,
            textRole: data.model === "languages" ? "name" : "" })
        const list = openList(combo)
        compare(combo.popup.height, data.height)
        compare(combo.popup.width, combo.width)
        compare(combo.popup.background.color, "#ffffff")
        compare(combo.popup.background.radius, 3)
        if (data.y !== undefined)
            compare(combo.popup.y, data.y)
        const top = combo.popup.contentItem.mapToItem(null, 0, 0).y
        verify(top >= 8 && top + combo.popup.height <= testCase.height - 8)
        compare(list.contentHeight + 16 > combo.popup.height, data.scrolls)
        combo.popup.close()
    }

    // Text and chevron share their colour: grey at rest, white under the pointer, faded when
    // disabled.
    function test_colours_data() {
        return [
            { tag: "rest", enabled: true, hovered: false, colour: "#929bb1", opacity: 1 },
            { tag: "hovered", enabled: true, hovered: true, colour: "#ffffff", opacity: 1 },
            { tag: "disabled", enabled: false, hovered: false, colour: "#c0929bb1", opacity: 0.75 },
        ]
    }

    function test_colours(data) {
        const combo = createTemporaryObject(comboComponent, row,
                                            { model: ["Auto", "Manual"], enabled: data.enabled })
        if (data.hovered)
            mouseMove(combo, combo.width / 2, combo.height / 2)
        compare(combo.hovered, data.hovered)
        compare(combo.contentItem.color, data.colour)
        compare(combo.indicator.color, data.colour)
        compare(combo.indicator.opacity, data.opacity)
        compare(combo.indicator.source, "qrc:/resources/dropdown.svg")
        compare(combo.indicator.status, Image.Ready)
        compare(combo.background, null)
    }

    // The chevron and the room for it change sides under a right-to-left layout.
    function test_padding_data() {
        return [
            { tag: "left to right", mirrored: false },
            { tag: "right to left", mirrored: true },
        ]
    }

    function test_padding(data) {
        const combo = createTemporaryObject(comboComponent, row, { model: ["Auto", "Manual"] })
        combo.LayoutMirroring.enabled = data.mirrored
        compare(combo.mirrored, data.mirrored)
        const chevron = combo.indicator
        compare(chevron.width, 24)
        const room = chevron.width + combo.spacing
        compare(combo.leftPadding, combo.padding + (data.mirrored ? room : 0))
        compare(combo.rightPadding, combo.padding + (data.mirrored ? 0 : room))
        compare(chevron.x, data.mirrored ? combo.padding : combo.width - chevron.width - combo.padding)
        compare(chevron.y, (combo.height - chevron.height) / 2)
        compare(combo.contentItem.leftPadding, data.mirrored ? 1 : 12)
        compare(combo.contentItem.rightPadding, data.mirrored ? 12 : 1)
    }

    // Keys move through the entries, open or closed; every step and the choice run the
    // component's handlers next to the user's own.
    function test_keyboard() {
        const combo = createTemporaryObject(announcingComponent, row, { model: ["Auto", "Manual", "Off"] })
        const activated = createTemporaryObject(spyComponent, testCase, { target: combo })
        combo.forceActiveFocus()
        keyClick(Qt.Key_Down)
        compare(combo.currentIndex, 1)
        compare(activated.count, 1)
        compare(combo.spoken, ["Manual"])
        keyClick(Qt.Key_Space)
        tryVerify(() => combo.popup.opened, longWait)
        keyClick(Qt.Key_Down)
        compare(combo.highlightedIndex, 2)
        compare(combo.spoken, ["Manual", "Off"])
        keyClick(Qt.Key_Return)
        tryVerify(() => !combo.popup.visible, longWait)
        compare(combo.currentIndex, 2)
        compare(activated.count, 2)
        compare(combo.spoken, ["Manual", "Off", "Off"])
    }

    function test_closesOnEscapeAndOutside() {
        const combo = createTemporaryObject(comboComponent, row, { model: ["Auto", "Manual"] })
        openList(combo)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !combo.popup.visible, longWait)
        openList(combo)
        mouseClick(elsewhere, 10, 10)
        tryVerify(() => !combo.popup.visible, longWait)
        // A press on the combo box itself is no press outside: the list stays open under the
        // press, and the click as a whole closes it.
        openList(combo)
        mousePress(combo)
        verify(combo.popup.visible)
        mouseRelease(combo)
        verify(!combo.popup.visible)
    }
}
