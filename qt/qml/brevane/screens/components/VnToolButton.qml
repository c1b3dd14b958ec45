import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Controls.impl

// Small icon button: a one-colour icon, grey at rest and white under the pointer, with a tool tip
// after the pointer has rested on it. A click never takes keyboard focus from where it is.
AbstractButton {
    id: toolButton

    property alias imageSource: buttonImage.source
    property alias tooltipText: tooltip.text
    property alias color: buttonBackground.color

    width: 32
    height: 32
    focusPolicy: Qt.TabFocus
    padding: 0

    Accessible.name: tooltipText

    // The public aliases need these ids; the two items are then created at once, not deferred.
    // qmllint disable deferred-property-id
    background: Rectangle {
        id: buttonBackground
        color: "transparent"
    }

    // Paints every visible pixel of the image in one colour; only the shape counts.
    contentItem: IconImage {
        id: buttonImage
        fillMode: Image.PreserveAspectFit
        color: toolButton.enabled && toolButton.hovered ? "white" : "grey"
    }
    // qmllint enable deferred-property-id

    ToolTip {
        id: tooltip
        delay: 1500
        timeout: 5000
        visible: toolButton.hovered && tooltip.text !== ""
        font.pixelSize: UIStyle.fontSizeSmall
    }
}
