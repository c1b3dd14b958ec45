import QtQuick
import QtQuick.Controls.Basic

// Message panel shown inside the window: a dim layer over the whole screen with a dark panel of a
// bold main text, a detail text and standard buttons. A button hides the panel, then signals.
// Nothing else closes it, and its plain items let presses through to the screen beneath.
Rectangle {
    id: messageBox

    property alias text: lblText.text
    property alias detailText: lblDetailText.text
    property alias buttons: buttons.standardButtons

    signal okay()
    signal cancel()

    function open() {
        messageBox.visible = true
    }

    color: "transparent"
    visible: false
    anchors.fill: parent

    Accessible.role: Accessible.AlertMessage
    Accessible.name: messageBox.text

    // The screens fill the window, whose corners are rounded with radius 10 and transparent
    // outside; the dim layer keeps to the same outline instead of showing square grey corners.
    Rectangle {
        id: pnlBackground
        anchors.fill: parent
        color: "#303030"
        opacity: 0.8
        radius: 10
    }

    Rectangle {
        id: pnlMainArea
        anchors.fill: parent
        anchors.topMargin: 30
        anchors.bottomMargin: 30
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        color: "#050c1d"
        radius: 4

        Column {
            id: colFields
            anchors.top: parent.top
            anchors.bottom: buttons.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.topMargin: 10
            anchors.bottomMargin: 10
            anchors.leftMargin: 15
            anchors.rightMargin: 15
            spacing: 15

            // Plain text only: the texts may carry what a remote service sent, which must never
            // be rendered as markup (images, links, styles).
            Label {
                id: lblText
                width: parent.width
                font.pixelSize: 16
                font.bold: true
                color: "white"
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                textFormat: Text.PlainText
            }

            // A detail longer than the room above the buttons ends in an ellipsis on the last
            // line that fits, instead of running over the buttons and out of the panel.
            Label {
                id: lblDetailText
                width: parent.width
                height: Math.max(0, colFields.height - lblText.height - colFields.spacing)
                elide: Text.ElideRight
                font.pixelSize: 14
                color: "white"
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                textFormat: Text.PlainText
            }
        }

        DialogButtonBox {
            id: buttons
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            palette.window: "#050c1d"
            standardButtons: DialogButtonBox.Ok | DialogButtonBox.Cancel

            // Hidden first, so that a handler may open the panel again with new texts.
            onAccepted: {
                messageBox.visible = false
                messageBox.okay()
            }
            onRejected: {
                messageBox.visible = false
                messageBox.cancel()
            }
        }
    }
}
