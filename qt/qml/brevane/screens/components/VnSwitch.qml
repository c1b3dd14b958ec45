import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Controls.impl

// On/off switch: a pill track, mint when on and light grey when off, with a black knob that
// slides to the on side. The knob follows checked only, not the pointer during a drag.
Switch {
    id: control

    indicator: Rectangle {
        implicitWidth: 52
        implicitHeight: 24
        anchors.verticalCenter: parent.verticalCenter
        radius: implicitHeight / 2
        color: control.checked ? "#1be3ad" : "#d2d2d2"

        Rectangle {
            width: 22
            height: 22
            radius: 11
            color: "#000000"
            anchors.verticalCenter: parent.verticalCenter
            x: control.checked ? parent.width - width - 1 : 1

            Behavior on x {
                NumberAnimation {
                    property: "x"
                    duration: 200
                }
            }
        }
    }

    contentItem: Text {
        text: control.text
        font: control.font
        opacity: control.enabled ? 1.0 : 0.3
        color: control.down ? "#17a81a" : "#21be2b"
        verticalAlignment: Text.AlignVCenter
        leftPadding: control.indicator.width + control.spacing
    }
}
