import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.impl
import QtQuick.Controls.Basic

// The push button of the screens: a violet gradient (or a flat dark fill), a white label, and a
// spinner that takes the label's place while an operation runs.
T.RoundButton {
    id: control

    // The label gives way to the turning spinner.
    property bool busy: false
    // Gradient fill when true, a flat colour that lightens on hover when false.
    property bool styled: true

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    padding: 6
    spacing: 6

    font.pixelSize: UIStyle.fontSizeButton

    icon.width: 24
    icon.height: 24
    icon.color: control.checked || control.highlighted ? control.palette.brightText :
                control.flat && !control.down ? (control.visualFocus ? control.palette.highlight : control.palette.windowText) : control.palette.buttonText

    Gradient {
        id: buttonGradient
        GradientStop { position: 0.0; color: control.hovered ? "#7f62e7" : "#7252e5" }
        GradientStop { position: 1.0; color: control.hovered ? "#5a33e7" : "#4a20e5" }
    }

    contentItem: IconLabel {
        spacing: control.spacing
        mirrored: control.mirrored
        display: control.display

        icon: control.icon
        text: control.text
        font: control.font
        color: control.enabled ? UIStyle.textColor : UIStyle.textColorDisabled
        opacity: control.enabled ? 1 : 0.5
        visible: !control.busy
    }

    // Always drawn at full opacity: only enabled, styled and hovered change the fill.
    background: Rectangle {
        implicitWidth: 40
        implicitHeight: 40
        radius: control.radius
        gradient: control.enabled && control.styled ? buttonGradient : null
        // Under the gradient the colour is not painted, but a transparent one would make the
        // rectangle skip drawing altogether; so the gradient case keeps the default.
        color: !control.enabled ? UIStyle.buttonColorDisabled
                                : control.styled ? "white"
                                                 : control.hovered ? "#3376dbff" : "#102134"
        border.color: control.palette.highlight
        border.width: control.visualFocus ? 2 : 0
    }

    BusyIndicator {
        id: busyStatus
        anchors.centerIn: parent
        visible: control.busy
        running: control.busy

        // No id on the spinner: an id would keep the style from deferring the item.
        contentItem: Image {
            width: 20
            height: 20
            source: "qrc:/resources/spinner.png"
        }

        // An animator turns on the render thread, so the spinner keeps moving while the
        // interface thread is busy.
        RotationAnimator {
            target: busyStatus.contentItem
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
            running: control.busy
        }
    }
}
