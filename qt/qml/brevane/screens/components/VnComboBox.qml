import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.impl
import QtQuick.Controls.Basic

// Drop-down choice without frame or fill of its own (the row it sits on draws that): small
// right-aligned text with a chevron, opening a white rounded list under the control.
T.ComboBox {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)

    leftPadding: padding + (!control.mirrored || !indicator || !indicator.visible ? 0 : indicator.width + spacing)
    rightPadding: padding + (control.mirrored || !indicator || !indicator.visible ? 0 : indicator.width + spacing)

    palette.buttonText: control.hovered ? "#ffffff" : "#929bb1"
    palette.text: "black"
    palette.window: "white"

    // Speaks the entry the user moves to or picks; the Basic combo box tells assistive technology
    // nothing when the arrow keys change the entry. Older Qt versions have no announce().
    function announceEntry(index) {
        if (typeof control.Accessible.announce === "function")
            control.Accessible.announce(control.textAt(index), Accessible.Polite)
    }
    onActivated: (index) => control.announceEntry(index)
    onHighlighted: (index) => control.announceEntry(index)

    // Reads the context's model, modelData and index, so arrays of plain values, arrays of
    // objects and list models all work.
    delegate: ItemDelegate {
        id: itemDelegate
        height: 24
        width: ListView.view.width
        text: control.textRole ? (Array.isArray(control.model) ? modelData[control.textRole] : model[control.textRole])
                               : modelData
        palette.text: control.palette.text
        palette.highlightedText: control.palette.text
        font.pixelSize: UIStyle.fontSizeSmall
        highlighted: control.highlightedIndex === index
        hoverEnabled: control.hoverEnabled

        contentItem: Label {
            height: 24
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            topPadding: 8
            bottomPadding: 8
            topInset: 8
            bottomInset: 8
            text: itemDelegate.text
            font: itemDelegate.font
            color: itemDelegate.palette.text
        }

        // Only hovering marks an entry.
        background: Rectangle {
            color: itemDelegate.hovered ? "#14050c1d" : "transparent"
        }
    }

    // Any visible colour recolours the whole chevron.
    indicator: ColorImage {
        x: control.mirrored ? control.padding : control.width - width - control.padding
        y: control.topPadding + (control.availableHeight - height) / 2
        color: control.enabled ? control.palette.buttonText : UIStyle.disabledColor
        source: "qrc:/resources/dropdown.svg"
        opacity: control.enabled ? 1 : 0.75
    }

    contentItem: T.TextField {
        leftPadding: !control.mirrored ? 12 : control.editable && activeFocus ? 3 : 1
        rightPadding: control.mirrored ? 12 : control.editable && activeFocus ? 3 : 1
        topPadding: 6 - control.padding
        bottomPadding: 6 - control.padding

        text: control.editable ? control.editText : control.displayText

        enabled: control.editable
        autoScroll: control.editable
        readOnly: control.down
        inputMethodHints: control.inputMethodHints
        validator: control.validator
        selectByMouse: control.selectTextByMouse

        font.pixelSize: UIStyle.fontSizeSmall
        color: control.enabled ? control.palette.buttonText : UIStyle.disabledColor
        horizontalAlignment: TextInput.AlignRight
        verticalAlignment: Text.AlignVCenter

        background: Rectangle {
            visible: control.enabled && control.editable && !control.flat
            border.width: 0
            color: control.palette.base
        }
    }

    popup: T.Popup {
        // The popup's position is relative to the combo box.
        y: control.y + height > control.Window.height ? control.Window.height - height
                                                      : control.y + control.height
        width: control.width
        // The 16 make room for the list's top and bottom margins.
        height: Math.min(contentItem.implicitHeight + 16, control.Window.height - topMargin - bottomMargin)
        topMargin: 8
        bottomMargin: 8
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent

        contentItem: ListView {
            topMargin: 8
            bottomMargin: 8
            spacing: 8
            clip: true
            implicitHeight: contentHeight
            model: control.delegateModel
            currentIndex: control.highlightedIndex
            highlightMoveDuration: 0

            T.ScrollIndicator.vertical: ScrollIndicator {}
        }

        background: Rectangle {
            color: control.palette.window
            radius: 3
        }
    }
}
