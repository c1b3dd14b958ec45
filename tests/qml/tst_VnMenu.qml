import QtQuick
import QtQuick.Controls.Basic
import QtTest
import "qrc:/qt/qml/brevane/screens/components"

TestCase {
    id: testCase
    name: "VnMenu"
    when: windowShown
    visible: true
    width: 350
    height: 352

    // Like the text field's edit menu: no checkable entry.
    Component {
        id: editMenuComponent
        VnMenu {
            x: 10
            y: 10
            VnMenuItem { text: "Undo" }
            MenuSeparator {}
            VnMenuItem { text: "Cut"; enabled: false }
            VnMenuItem { text: "Copy" }
            MenuSeparator {}
            VnMenuItem { text: "Select All" }
        }
    }

    // Like the log viewer's menu: two checkable entries and a plain one.
    Component {
        id: logMenuComponent
        VnMenu {
            x: 10
            y: 10
            VnMenuItem { text: "Word Wrap"; checkable: true; checked: true }
            VnMenuItem { text: "Errors Only"; checkable: true }
            MenuSeparator {}
            VnMenuItem { text: "Export Logs..." }
        }
    }

    Component {
        id: longMenuComponent
        VnMenu {
            Repeater {
                model: 20
                VnMenuItem { text: "Entry " + index }
            }
        }
    }

    Item {
        id: elsewhere
        x: 300
        y: 320
        width: 20
        height: 20
    }

    SignalSpy {
        id: triggeredSpy
        signalName: "triggered"
    }

    function openMenu(component, mirrored) {
        const menu = createTemporaryObject(component, testCase)
        menu.open()
        tryVerify(() => menu.opened, longWait)
        // A right-to-left layout, as the entries see it.
        for (let i = 0; mirrored && i < menu.count; ++i)
            menu.itemAt(i).LayoutMirroring.enabled = true
        return menu
    }

    function cleanup() {
        mouseMove(elsewhere, 10, 10)
    }

    // Each entry is 30 high whatever its content, separators keep their own height, and the
    // menu is exactly as tall as its entries.
    function test_heights_data() {
        return [
            { tag: "edit menu", component: editMenuComponent, entries: 4, separators: 2 },
            { tag: "log menu", component: logMenuComponent, entries: 3, separators: 1 },
        ]
    }

    function test_heights(data) {
        const menu = openMenu(data.component)
        let entries = 0, separators = 0, separatorHeight = 0
        for (let i = 0; i < menu.count; ++i) {
            const item = menu.itemAt(i)
            if (item.text !== undefined) {
                ++entries
                compare(item.height, 30, item.text)
                compare(item.width, 200)
            } else {
                ++separators
                verify(item.height > 0 && item.height < 30)
                separatorHeight += item.height
            }
        }
        compare(entries, data.entries)
        compare(separators, data.separators)
        compare(menu.width, 200)
        compare(menu.height, 30 * data.entries + separatorHeight)
        compare(menu.background.color, menu.palette.dark)
        compare(menu.background.border.color, Qt.lighter(menu.palette.dark))
        compare(menu.font.pixelSize, 13)
        menu.close()
    }

    // The texts of one menu start at one place: after the check-mark room when any entry is
    // checkable, otherwise at the padding.
    function test_textAlignment_data() {
        return [
            { tag: "edit menu", component: editMenuComponent, mirrored: false, checkRoom: false },
            { tag: "log menu", component: logMenuComponent, mirrored: false, checkRoom: true },
            { tag: "log menu mirrored", component: logMenuComponent, mirrored: true, checkRoom: true },
        ]
    }

    function test_textAlignment(data) {
        const menu = openMenu(data.component, data.mirrored)
        let room = 0
        for (let i = 0; i < menu.count; ++i) {
            const item = menu.itemAt(i)
            if (item.checkable)
                room = item.indicator.width + item.spacing
        }
        compare(room > 0, data.checkRoom)
        for (let i = 0; i < menu.count; ++i) {
            const item = menu.itemAt(i)
            if (item.text === undefined)
                continue
            compare(item.mirrored, data.mirrored)
            const label = item.contentItem
            compare(data.mirrored ? label.rightPadding : label.leftPadding, room, item.text)
            compare(label.mapToItem(item, 0, 0).x, 6)
            compare(label.width, item.width - 12)
            if (item.checkable) {
                compare(item.indicator.visible, item.checked)
                compare(item.indicator.color, "#ffffff")
                compare(item.indicator.x, data.mirrored ? item.width - item.indicator.width - 6 : 6)
            }
        }
        menu.close()
    }

    function test_checkableToggles() {
        const menu = openMenu(logMenuComponent)
        const errorsOnly = menu.itemAt(1)
        compare(errorsOnly.indicator.visible, false)
        mouseClick(errorsOnly)
        compare(errorsOnly.checked, true)
        menu.open()
        tryVerify(() => menu.opened, longWait)
        compare(errorsOnly.indicator.visible, true)
        menu.close()
    }

    // Disabled entries are grey and do nothing; enabled ones are white, trigger and close.
    function test_enabling_data() {
        return [
            { tag: "enabled", index: 0, colour: "#ffffff", triggers: 1 },
            { tag: "disabled", index: 2, colour: "#808080", triggers: 0 },
        ]
    }

    function test_enabling(data) {
        const menu = openMenu(editMenuComponent)
        const item = menu.itemAt(data.index)
        compare(item.contentItem.color, data.colour)
        triggeredSpy.target = item
        triggeredSpy.clear()
        mouseClick(item)
        compare(triggeredSpy.count, data.triggers)
        compare(menu.visible, data.triggers === 0)
        menu.close()
    }

    // The band under the highlighted entry is inset by one pixel on every side.
    function test_highlight() {
        const menu = openMenu(editMenuComponent)
        const item = menu.itemAt(3)
        compare(item.background.color, "#00000000")
        mouseMove(item, item.width / 2, item.height / 2)
        tryVerify(() => item.highlighted, longWait)
        const band = item.background
        compare(band.color, Qt.lighter(menu.palette.dark))
        compare(band.x, 1)
        compare(band.y, 1)
        compare(band.width, item.width - 2)
        compare(band.height, item.height - 2)
        menu.close()
    }

    // A menu taller than the window scrolls; one that fits does not.
    function test_scrolling_data() {
        return [
            { tag: "fits", component: editMenuComponent, scrolls: false },
            { tag: "too tall", component: longMenuComponent, scrolls: true },
        ]
    }

    function test_scrolling(data) {
        const menu = openMenu(data.component)
        verify(menu.height <= testCase.height)
        compare(menu.contentItem.interactive, data.scrolls)
        menu.close()
    }
}
