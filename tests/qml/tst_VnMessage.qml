import QtQuick
import QtQuick.Controls.Basic
import QtTest
import "qrc:/qt/qml/brevane/screens/components"

TestCase {
    id: testCase
    name: "VnMessage"
    when: windowShown
    visible: true
    width: 350
    height: 352

    // A screen: something clickable under the panel, and the panel declared last.
    Component {
        id: screenComponent
        Rectangle {
            property alias panel: panel
            property alias behind: behind
            anchors.fill: parent
            color: "transparent"
            MouseArea {
                id: behind
                anchors.fill: parent
            }
            VnMessage {
                id: panel
            }
        }
    }

    Component {
        id: referenceComponent
        Text {
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
        }
    }

    SignalSpy {
        id: okaySpy
        signalName: "okay"
    }
    SignalSpy {
        id: cancelSpy
        signalName: "cancel"
    }
    SignalSpy {
        id: behindSpy
        signalName: "clicked"
    }

    function findById(item, predicate) {
        if (predicate(item))
            return item
        const children = item.children || []
        for (let i = 0; i < children.length; ++i) {
            const found = findById(children[i], predicate)
            if (found)
                return found
        }
        return null
    }

    function buttonBox(panel) {
        return findById(panel, (i) => i.standardButtons !== undefined)
    }

    function labels(panel) {
        const column = findById(panel, (i) => i.spacing === 15 && i.children.length === 2)
        return column.children
    }

    function createScreen(properties) {
        const screen = createTemporaryObject(screenComponent, testCase)
        for (const key in properties)
            screen.panel[key] = properties[key]
        okaySpy.target = screen.panel
        cancelSpy.target = screen.panel
        behindSpy.target = screen.behind
        okaySpy.clear()
        cancelSpy.clear()
        behindSpy.clear()
        return screen
    }

    function test_opensOnlyOnRequest() {
        const screen = createScreen({ text: "Error", detailText: "Details" })
        const panel = screen.panel
        compare(panel.visible, false)
        compare(panel.Accessible.role, Accessible.AlertMessage)
        compare(panel.Accessible.name, "Error")
        panel.open()
        compare(panel.visible, true)
        waitForRendering(panel)
        compare(panel.width, 350)
        compare(panel.height, 352)
        const texts = labels(panel)
        compare(texts[0].text, "Error")
        compare(texts[1].text, "Details")
        // The column, and with it the wrapping width, is the main area less 30.
        compare(texts[0].width, 280)
        compare(texts[0].font.bold, true)
        compare(texts[0].font.pixelSize, 16)
        compare(texts[1].font.bold, false)
        compare(texts[1].font.pixelSize, 14)
        panel.text = "Changed"
        compare(texts[0].text, "Changed")
    }

    // Which buttons exist, and that a click hides the panel before its signal arrives.
    function test_buttons_data() {
        return [
            { tag: "OK only, OK", buttons: DialogButtonBox.Ok, count: 1, click: DialogButtonBox.Ok, okay: 1, cancel: 0 },
            { tag: "default, OK", buttons: undefined, count: 2, click: DialogButtonBox.Ok, okay: 1, cancel: 0 },
            { tag: "default, Cancel", buttons: undefined, count: 2, click: DialogButtonBox.Cancel, okay: 0, cancel: 1 },
        ]
    }

    function test_buttons(data) {
        const screen = createScreen(data.buttons === undefined ? {} : { buttons: data.buttons })
        const panel = screen.panel
        let visibleWhenSignalled = null
        const record = () => { visibleWhenSignalled = panel.visible }
        panel.okay.connect(record)
        panel.cancel.connect(record)
        panel.open()
        const box = buttonBox(panel)
        compare(box.count, data.count)
        verify(box.standardButton(DialogButtonBox.Ok) !== null)
        compare(box.standardButton(DialogButtonBox.Cancel) !== null, data.count === 2)
        const button = box.standardButton(data.click)
        // The click needs the buttons laid out, which the panel's first frame does (shown just
        // now, it has one coming).
        waitForRendering(panel, longWait)
        mouseClick(button)
        compare(okaySpy.count, data.okay)
        compare(cancelSpy.count, data.cancel)
        compare(visibleWhenSignalled, false)
        compare(panel.visible, false)
    }

    // A handler may show the same panel again with new texts.
    function test_reopenFromHandler() {
        const screen = createScreen({ buttons: DialogButtonBox.Ok, text: "First" })
        const panel = screen.panel
        panel.okay.connect(() => { panel.text = "Second"; panel.open() })
        panel.open()
        mouseClick(buttonBox(panel).standardButton(DialogButtonBox.Ok))
        compare(okaySpy.count, 1)
        compare(panel.visible, true)
        compare(labels(panel)[0].text, "Second")
    }

    // The dim layer takes no presses: they reach the screen, and the panel stays.
    function test_pressesPassThrough() {
        const screen = createScreen({ buttons: DialogButtonBox.Ok })
        screen.panel.open()
        waitForRendering(screen)
        mouseClick(screen, 5, 5)
        mouseClick(screen, 175, 100)
        compare(behindSpy.count, 2)
        compare(screen.panel.visible, true)
        keyClick(Qt.Key_Escape)
        compare(screen.panel.visible, true)
    }

    // A word longer than the column (a service's message without blanks) wraps inside it.
    function test_longWordsWrapInside() {
        const word = "x".repeat(300)
        const screen = createScreen({ text: word.slice(0, 60), detailText: "short words " + word })
        screen.panel.open()
        waitForRendering(screen)
        const texts = labels(screen.panel)
        for (let i = 0; i < texts.length; ++i) {
            verify(texts[i].lineCount > 1, "wrapped")
            verify(texts[i].contentWidth <= texts[i].width,
                   texts[i].contentWidth + " wider than " + texts[i].width)
        }
        // A detail too long for the panel ends above the buttons.
        screen.panel.detailText = "W".repeat(2000)
        waitForRendering(screen)
        const box = buttonBox(screen.panel)
        const bottom = texts[1].mapToItem(screen, 0, texts[1].contentHeight).y
        verify(bottom <= box.mapToItem(screen, 0, 0).y, bottom + " below the buttons")
        verify(texts[1].truncated)
    }

    // Texts from outside (a service's message) that look like markup are shown as they are:
    // no image is fetched or laid out, no link or style is applied.
    function test_plainText_data() {
        const image = '<img src="http://198.51.100.7/track.png" width="200" height="300">'
        return [
            { tag: "image", text: image + "Invalid" },
            { tag: "link and style", text: '<a href="https://example.com"><span style="font-size:80px">Click</span></a>' },
            { tag: "bold", text: "<b>x</b>" },
        ]
    }

    function test_plainText(data) {
        const screen = createScreen({ text: data.text, detailText: data.text })
        screen.panel.open()
        waitForRendering(screen)
        const texts = labels(screen.panel)
        for (let i = 0; i < texts.length; ++i) {
            const label = texts[i]
            compare(label.textFormat, Text.PlainText)
            compare(label.text, data.text)
            // Laid out as the literal characters: the same size as a plain Text of them.
            const reference = createTemporaryObject(referenceComponent, testCase)
            reference.width = label.width
            reference.font = label.font
            reference.text = data.text
            compare(label.lineCount, reference.lineCount)
            compare(label.contentHeight, reference.contentHeight)
            verify(label.contentHeight < 150)
            compare(label.hoveredLink, "")
        }
    }
}
