pragma Singleton

import QtQuick

// Colours and pixel font sizes shared by the components and the screens. One look only: nothing
// here follows the system's colour scheme, and no font family is named (the application font
// applies everywhere).
QtObject {
    readonly property color buttonColorDisabled: "#161f35"
    readonly property color textColor: "white"
    readonly property color textColorDisabled: "#e8efff"
    readonly property color placeholderTextColor: "#80e8efff"
    readonly property color inputPanelBackgroundColor: "#19ffffff"
    readonly property color disabledColor: "#c0929bb1"
    // The state colours: configured, not configured or a notice, and a refusal or an error.
    readonly property color successColor: "#1be3ad"
    readonly property color warningColor: "#e3c31b"
    readonly property color errorColor: "#e3571b"

    readonly property real fontSizeButton: 16
    readonly property real fontSizeTitle: 17
    readonly property real fontSizeLarge: 19
    readonly property real fontSize: 14
    readonly property real fontSizeSmall: 13
    readonly property real fontSizeFooter: 13
    readonly property real fontSizeFooterSmall: 12
    readonly property real fontSizeLog: 12
}
