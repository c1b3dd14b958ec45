import QtQuick
import QtTest
import "qrc:/qt/qml/brevane/screens/components"

TestCase {
    id: testCase
    name: "Main"
    when: windowShown

    property var window: null

    function findChild(parentItem, predicate) {
        for (let i = 0; i < parentItem.children.length; ++i) {
            if (predicate(parentItem.children[i]))
                return parentItem.children[i]
        }
        return null
    }

    function init() {
        const component = Qt.createComponent("qrc:/qt/qml/brevane/Main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null)
        verify(window)
        tryVerify(() => window.visible)
        waitForRendering(window.contentItem)
    }

    function cleanup() {
        if (window)
            window.destroy()
        window = null
    }

    function test_window() {
        verify(window.flags & Qt.FramelessWindowHint)
        verify(window.flags & Qt.Window)
        compare(window.width, 350)
        compare(window.height, 352)
        compare(window.minimumWidth, 350)
        compare(window.maximumWidth, 350)
        compare(window.minimumHeight, 352)
        compare(window.maximumHeight, 352)
        compare(window.title, "Brevane Utility App")
        compare(window.color, Qt.rgba(0, 0, 0, 0))
        compare(window.windowBorderRadius, 10)
    }

    function test_background() {
        const image = findChild(window.contentItem,
                                (c) => c.source !== undefined && String(c.source).endsWith("bg.png"))
        verify(image, "no background image")
        compare(image.status, Image.Ready)
        compare(image.sourceSize.width, 350)
        compare(image.sourceSize.height, 352)
        compare(image.width, window.width)
        compare(image.height, window.height)
    }

    function test_borderAboveEverything() {
        const border = findChild(window.contentItem, (c) => c.border !== undefined && c.z === 999)
        verify(border, "no border rectangle")
        compare(border.border.width, 1)
        compare(border.border.color, "#3c3c3c")
        compare(border.radius, window.windowBorderRadius)
        compare(border.width, window.width)
        compare(border.height, window.height)
    }

    // The screens reach the style singleton through the components folder's qmldir.
    function test_styleSingletonResolves() {
        compare(UIStyle.fontSize, 14)
        compare(UIStyle.textColor, "#ffffff")
    }
}
