import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.impl
import QtQuick.Controls.Basic

// Dark pop-up menu of VnMenuItem entries in the small font.
T.Menu {
    id: control

    // Room before the texts, the same for every entry: the largest that a visible entry asks for
    // (a checkable one needs room for its check mark). Newer templates compute this themselves as
    // MenuItem.textPadding; kept here so that one source serves every Qt version the same way.
    readonly property real entryTextPadding: {
        let widest = 0
        for (let i = 0; i < control.count; ++i) {
            const entry = control.itemAt(i)
            if (entry && entry.visible && entry.ownTextPadding !== undefined)
                widest = Math.max(widest, entry.ownTextPadding)
        }
        return widest
    }

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    margins: 0
    overlap: 1

    font.pixelSize: UIStyle.fontSizeSmall

    delegate: VnMenuItem {}

    contentItem: ListView {
        implicitHeight: contentHeight
        model: control.contentModel
        interactive: Window.window
                        ? contentHeight + control.topPadding + control.bottomPadding > control.height
                        : false
        clip: true
        currentIndex: control.currentIndex

        T.ScrollIndicator.vertical: ScrollIndicator {}
    }

    background: Rectangle {
        implicitWidth: 200
        implicitHeight: 40
        color: control.palette.dark
        border.color: Qt.lighter(control.palette.dark)
    }

    T.Overlay.modal: Rectangle {
        color: Color.transparent(control.palette.shadow, 0.5)
    }

    T.Overlay.modeless: Rectangle {
        color: Color.transparent(control.palette.shadow, 0.12)
    }
}
