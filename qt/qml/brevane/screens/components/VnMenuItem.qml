import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.impl

// One entry of a VnMenu: white text (grey when disabled), a lighter band while highlighted and a
// white check mark for a checkable entry.
T.MenuItem {
    id: control

    // Room this entry needs before its text: the check mark and the spacing when checkable.
    readonly property real ownTextPadding: control.checkable && control.indicator
                                           ? control.indicator.width + control.spacing : 0
    // Room before the text as the menu hands it out, so that all texts of one menu align.
    readonly property real entryTextPadding: control.menu && control.menu.entryTextPadding !== undefined
                                             ? control.menu.entryTextPadding : ownTextPadding

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: 30

    padding: 6
    spacing: 6

    icon.width: 24
    icon.height: 24
    icon.color: control.palette.windowText

    contentItem: IconLabel {
        readonly property real arrowPadding: control.subMenu && control.arrow ? control.arrow.width + control.spacing : 0
        leftPadding: !control.mirrored ? control.entryTextPadding : arrowPadding
        rightPadding: control.mirrored ? control.entryTextPadding : arrowPadding

        spacing: control.spacing
        mirrored: control.mirrored
        display: control.display
        alignment: Qt.AlignLeft

        icon: control.icon
        text: control.text
        font: control.font
        color: control.enabled ? "white" : "grey"
    }

    indicator: ColorImage {
        x: control.mirrored ? control.width - width - control.rightPadding : control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2

        visible: control.checked
        source: control.checkable ? "qrc:/qt-project.org/imports/QtQuick/Controls/Basic/images/check.png" : ""
        color: "white"
    }

    arrow: ColorImage {
        x: control.mirrored ? control.leftPadding : control.width - width - control.rightPadding
        y: control.topPadding + (control.availableHeight - height) / 2

        visible: control.subMenu
        mirror: control.mirrored
        source: control.subMenu ? "qrc:/qt-project.org/imports/QtQuick/Controls/Basic/images/arrow-indicator.png" : ""
        color: control.palette.windowText
        defaultColor: "#353637"
    }

    // Inset by one pixel, so that the band never covers the menu's border.
    background: Rectangle {
        implicitWidth: 200
        implicitHeight: 40
        x: 1
        y: 1
        width: control.width - 2
        height: control.height - 2
        color: control.highlighted ? Qt.lighter(control.palette.dark) : "transparent"
    }
}
