import QtQuick
import Qt5Compat.GraphicalEffects

// The utility's main window: frameless, fixed at 350 by 352, drawing its own rounded background
// and border.
Window {
    id: root

    readonly property real windowBorderRadius: 10
    readonly property bool isVn_OS_WIN: Qt.platform.os === "windows"

    // Qt.Window keeps it a normal top-level window (taskbar, Alt+Tab) despite the missing frame.
    flags: Qt.FramelessWindowHint | Qt.Window
    color: "transparent"
    visible: false
    width: 350
    height: 352
    minimumWidth: 350
    maximumWidth: 350
    minimumHeight: 352
    maximumHeight: 352
    title: "Brevane Utility App"

    Rectangle {
        id: bgMaskRect
        anchors.fill: parent
        radius: root.windowBorderRadius
        visible: false
        layer.enabled: true
    }

    Image {
        id: backgroundImage
        anchors.fill: parent
        source: "qrc:/resources/bg.png"
        fillMode: Image.Stretch
        // The software renderer has no shader effects; there the picture is shown unmasked
        // rather than not at all.
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: OpacityMask {
            maskSource: bgMaskRect
        }
    }

    Rectangle {
        id: fakeWindowBorder
        anchors.fill: parent
        color: "transparent"
        border.color: "#3C3C3C"
        border.width: 1
        radius: root.windowBorderRadius
        z: 999
    }

    Component.onCompleted: root.show()
}
