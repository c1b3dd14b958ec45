import QtQuick
import QtTest
import "qrc:/qt/qml/brevane/screens/components"

TestCase {
    id: testCase
    name: "VnSwitch"
    when: windowShown
    visible: true
    width: 350
    height: 352

    // A settings panel as the advanced preferences lay it out.
    Rectangle {
        id: panel
        width: 300
        height: 40
    }

    Component {
        id: switchComponent
        VnSwitch {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
        }
    }

    SignalSpy {
        id: toggledSpy
        signalName: "toggled"
    }

    function knobOf(control) {
        return control.indicator.children[0]
    }

    function test_geometry() {
        const control = createTemporaryObject(switchComponent, panel)
        compare(control.implicitWidth, 70)
        compare(control.height, 40)
        const track = control.indicator
        compare(track.width, 52)
        compare(track.height, 24)
        compare(track.radius, 12)
        compare(track.x, 0)
        compare(track.y, 8)
        // The track ends 18 pixels before the panel's right edge.
        compare(panel.width - track.mapToItem(panel, track.width, 0).x, 18)
        const knob = knobOf(control)
        compare(knob.width, 22)
        compare(knob.height, 22)
        compare(knob.y, 1)
        compare(knob.color, "#000000")
    }

    // The knob lands at the same place whoever changes the state; only a user's change emits
    // toggled.
    function test_change_data() {
        return [
            { tag: "script on", from: false, by: "script", x: 29, track: "#1be3ad", toggled: 0 },
            { tag: "script off", from: true, by: "script", x: 1, track: "#d2d2d2", toggled: 0 },
            { tag: "click on", from: false, by: "click", x: 29, track: "#1be3ad", toggled: 1 },
            { tag: "click off", from: true, by: "click", x: 1, track: "#d2d2d2", toggled: 1 },
            { tag: "space on", from: false, by: "space", x: 29, track: "#1be3ad", toggled: 1 },
        ]
    }

    function test_change(data) {
        const control = createTemporaryObject(switchComponent, panel, { checked: data.from })
        const knob = knobOf(control)
        tryCompare(knob, "x", data.from ? 29 : 1, longWait)
        toggledSpy.clear()
        toggledSpy.target = control

        if (data.by === "script") {
            control.checked = !data.from
        } else if (data.by === "click") {
            mouseClick(control.indicator)
        } else {
            control.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
        }
        compare(control.checked, !data.from)
        // The track changes at once, the knob slides: no animation step can come before this look
        // (the slide starts through a queued call, its steps come by timer), and however long the
        // slide takes, it arrives.
        compare(control.indicator.color, data.track)
        verify(knob.x !== data.x)
        tryCompare(knob, "x", data.x, longWait)
        compare(toggledSpy.count, data.toggled)
    }
}
