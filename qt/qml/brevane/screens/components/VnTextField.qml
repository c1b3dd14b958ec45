import QtQuick
import QtQuick.Controls.Basic

// Single-line input: a dark pill with an optional 16 by 16 icon at its left end, an orange
// border while the owner flags the input as wrong, and a right-click edit menu.
TextField {
    id: control

    // URL of the image inside the left end; empty for none.
    property string icon: ""
    // Set by the owner while the input is wrong; only the border reacts.
    property bool error: false

    height: 40
    selectByMouse: true
    rightPadding: 16
    leftPadding: control.icon !== "" ? 44 : 16

    font.pixelSize: UIStyle.fontSize
    palette.text: control.enabled ? UIStyle.textColor : UIStyle.textColorDisabled
    // The colour the placeholder reads from palette.placeholderText; Qt 6.4 refuses that role in
    // a declaration ("not available due to component versioning"), so it is set where it lands.
    placeholderTextColor: UIStyle.placeholderTextColor
    selectionColor: "#4dffffff"
    selectedTextColor: "white"

    background: Rectangle {
        height: control.height
        radius: height / 2
        border.width: 1
        border.color: control.error ? UIStyle.errorColor : "#805c6d96"
        color: "#050c1d"

        Image {
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            source: control.icon
            visible: control.icon !== ""
        }
    }

    onReleased: (event) => {
        if (event.button === Qt.RightButton)
            textEditMenu.popup()
    }

    VnMenu {
        id: textEditMenu

        VnMenuItem {
            text: qsTr("Undo")
            enabled: control.canUndo
            onTriggered: control.undo()
        }
        MenuSeparator {}
        VnMenuItem {
            text: qsTr("Cut")
            enabled: control.selectedText !== ""
            onTriggered: control.cut()
        }
        VnMenuItem {
            text: qsTr("Copy")
            enabled: control.selectedText !== ""
            onTriggered: control.copy()
        }
        VnMenuItem {
            text: qsTr("Paste")
            enabled: control.canPaste
            onTriggered: control.paste()
        }
        // Deletes the selection without touching the clipboard, unlike Cut.
        VnMenuItem {
            text: qsTr("Delete")
            enabled: control.selectedText !== ""
            onTriggered: control.remove(control.selectionStart, control.selectionEnd)
        }
        MenuSeparator {}
        VnMenuItem {
            text: qsTr("Select All")
            enabled: control.text !== ""
            onTriggered: control.selectAll()
        }
    }
}
