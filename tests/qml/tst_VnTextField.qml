import QtQuick
import QtTest
import "qrc:/qt/qml/brevane/screens/components"

TestCase {
    id: testCase
    name: "VnTextField"
    when: windowShown
    visible: true
    width: 350
    height: 352

    Component {
        id: fieldComponent
        VnTextField {
            x: 20
            y: 20
            width: 310
        }
    }

    // Puts text on the clipboard and reads it back, as another application would.
    TextInput {
        id: clipboardHelper
        y: 300
        width: 200
        height: 20
    }

    function setClipboard(text) {
        clipboardHelper.text = text
        clipboardHelper.selectAll()
        clipboardHelper.copy()
        clipboardHelper.text = ""
    }

    function clipboardText() {
        clipboardHelper.text = ""
        clipboardHelper.paste()
        const text = clipboardHelper.text
        clipboardHelper.text = ""
        return text
    }

    function menuOf(field) {
        for (let i = 0; i < field.data.length; ++i) {
            const object = field.data[i]
            if (object.entryTextPadding !== undefined && object.contentChildren !== undefined)
                return object
        }
        return null
    }

    function entries(menu) {
        const result = {}
        for (let i = 0; i < menu.count; ++i) {
            const item = menu.itemAt(i)
            if (item.text)
                result[item.text] = item
        }
        return result
    }

    function openMenu(field) {
        const menu = menuOf(field)
        mouseClick(field, field.width / 2, field.height / 2, Qt.RightButton)
        tryVerify(() => menu.opened, longWait)
        return menu
    }

    function test_iconPadding_data() {
        return [
            { tag: "no icon", icon: "", leftPadding: 16, imageVisible: false },
            { tag: "icon", icon: "qrc:/resources/key.svg", leftPadding: 44, imageVisible: true },
        ]
    }

    function test_iconPadding(data) {
        const field = createTemporaryObject(fieldComponent, testCase,
                                            { icon: data.icon, text: "abc" })
        compare(field.height, 40)
        compare(field.leftPadding, data.leftPadding)
        compare(field.rightPadding, 16)
        const image = field.background.children[0]
        compare(image.visible, data.imageVisible)
        if (data.imageVisible) {
            compare(image.status, Image.Ready)
            const topLeft = image.mapToItem(field, 0, 0)
            compare(topLeft.x, 16)
            compare(topLeft.y, 12)
            compare(image.width, 16)
            compare(image.height, 16)
        }
    }

    // Only the border reacts to error; focus changes nothing of the frame; a disabled field
    // changes its text colour only.
    function test_frame_data() {
        return [
            { tag: "plain", error: false, focus: false, enabled: true, border: "#805c6d96", text: "#ffffff" },
            { tag: "focused", error: false, focus: true, enabled: true, border: "#805c6d96", text: "#ffffff" },
            { tag: "error", error: true, focus: false, enabled: true, border: "#e3571b", text: "#ffffff" },
            { tag: "error focused", error: true, focus: true, enabled: true, border: "#e3571b", text: "#ffffff" },
            { tag: "disabled", error: false, focus: false, enabled: false, border: "#805c6d96", text: "#e8efff" },
        ]
    }

    function test_frame(data) {
        const field = createTemporaryObject(fieldComponent, testCase,
                                            { error: data.error, enabled: data.enabled,
                                              text: "abc", placeholderText: "Resolver ID" })
        if (data.focus)
            field.forceActiveFocus(Qt.TabFocusReason)
        compare(field.activeFocus, data.focus)
        const background = field.background
        compare(background.border.color, data.border)
        compare(background.border.width, 1)
        compare(background.color, "#050c1d")
        compare(background.radius, 20)
        compare(field.color, data.text)
        compare(field.placeholderTextColor, "#80e8efff")
        compare(field.selectionColor, "#4dffffff")
    }

    // Each entry is enabled exactly while its action can do something.
    function test_menuEnabling_data() {
        return [
            { tag: "empty", text: "", select: null, edit: false, clipboard: "",
              enabled: { "Undo": false, "Cut": false, "Copy": false, "Paste": false, "Delete": false, "Select All": false } },
            { tag: "empty, clipboard", text: "", select: null, edit: false, clipboard: "abc",
              enabled: { "Undo": false, "Cut": false, "Copy": false, "Paste": true, "Delete": false, "Select All": false } },
            { tag: "text", text: "resolver", select: null, edit: false, clipboard: "",
              enabled: { "Undo": false, "Cut": false, "Copy": false, "Paste": false, "Delete": false, "Select All": true } },
            { tag: "selection", text: "resolver", select: [0, 3], edit: false, clipboard: "",
              enabled: { "Undo": false, "Cut": true, "Copy": true, "Paste": false, "Delete": true, "Select All": true } },
            { tag: "typed", text: "", select: null, edit: true, clipboard: "",
              enabled: { "Undo": true, "Cut": false, "Copy": false, "Paste": false, "Delete": false, "Select All": true } },
        ]
    }

    function test_menuEnabling(data) {
        setClipboard(data.clipboard)
        const field = createTemporaryObject(fieldComponent, testCase, { text: data.text })
        if (data.edit) {
            field.forceActiveFocus()
            keyClick(Qt.Key_A)
        }
        if (data.select)
            field.select(data.select[0], data.select[1])
        const menu = openMenu(field)
        const items = entries(menu)
        compare(Object.keys(items), ["Undo", "Cut", "Copy", "Paste", "Delete", "Select All"])
        for (const name in data.enabled) {
            // The clipboard cannot be emptied from here: without text of the row's own, Paste
            // must follow whatever the field says.
            const wanted = name === "Paste" && data.clipboard === "" ? field.canPaste
                                                                       : data.enabled[name]
            compare(items[name].enabled, wanted, name)
            compare(items[name].contentItem.color, wanted ? "#ffffff" : "#808080", name)
        }
        // Two separators: after Undo and before Select All.
        compare(menu.count, 8)
        compare(menu.itemAt(1).text, undefined)
        compare(menu.itemAt(6).text, undefined)
        menu.close()
    }

    // The entries act on the field; Delete alone leaves the clipboard alone.
    function test_menuActions_data() {
        return [
            { tag: "Cut", text: "abcdef", select: [1, 4], after: "aef", clipboard: "bcd" },
            { tag: "Copy", text: "abcdef", select: [1, 4], after: "abcdef", clipboard: "bcd" },
            { tag: "Delete", text: "abcdef", select: [1, 4], after: "aef", clipboard: "kept" },
            { tag: "Paste", text: "abcdef", select: [1, 4], after: "akeptef", clipboard: "kept" },
            { tag: "Select All", text: "abcdef", select: [1, 4], after: "abcdef", clipboard: "kept", selected: "abcdef" },
        ]
    }

    function test_menuActions(data) {
        setClipboard("kept")
        const field = createTemporaryObject(fieldComponent, testCase, { text: data.text })
        field.select(data.select[0], data.select[1])
        const menu = openMenu(field)
        // The right-click keeps the selection the entries act on.
        compare(field.selectionStart, data.select[0])
        compare(field.selectionEnd, data.select[1])
        mouseClick(entries(menu)[data.tag])
        tryVerify(() => !menu.visible, longWait)
        compare(field.text, data.after)
        if (data.selected !== undefined)
            compare(field.selectedText, data.selected)
        compare(clipboardText(), data.clipboard)
    }

    function test_undoEntry() {
        const field = createTemporaryObject(fieldComponent, testCase, { text: "" })
        field.forceActiveFocus()
        keyClick(Qt.Key_X)
        compare(field.text, "x")
        const menu = openMenu(field)
        mouseClick(entries(menu)["Undo"])
        compare(field.text, "")
    }

    function test_onlyRightReleaseOpensMenu_data() {
        return [
            { tag: "left", button: Qt.LeftButton, opens: false },
            { tag: "middle", button: Qt.MiddleButton, opens: false },
            { tag: "right", button: Qt.RightButton, opens: true },
        ]
    }

    function test_onlyRightReleaseOpensMenu(data) {
        const field = createTemporaryObject(fieldComponent, testCase, { text: "abc" })
        const menu = menuOf(field)
        mousePress(field, 30, 20, data.button)
        // The menu opens on the release, not on the press: it is still closed a while after the
        // press (a test held up meanwhile only makes the while longer).
        wait(50)
        verify(!menu.visible)
        mouseRelease(field, 30, 20, data.button)
        if (data.opens) {
            tryCompare(menu, "visible", true, longWait)
        } else {
            // Nor does any other button's release open it, a while later either.
            wait(50)
            verify(!menu.visible)
        }
        menu.close()
    }
}
