import QtQuick
import QtQuick.Controls.Basic
import "screens/components"

// The utility's main window: frameless, fixed at 350 by 352, drawing its own rounded background,
// border, title bar and window buttons, with the screens in a stack, the optional tray icon and
// the rules that decide whether closing hides, closes or is refused.
//
// Screens reach stackView, root, advancedSettings, logWindowLoader and isVn_OS_WIN by id. A
// screen may offer appCanExit() (false refuses closing) and backButtonClicked() (called for
// Escape and Back instead of popping).
Window {
    id: root

    readonly property real windowBorderRadius: 10
    readonly property bool isVn_OS_WIN: Qt.platform.os === "windows"
    // Qt before 6.5 has no colorScheme; there a plain comparison would read undefined === undefined.
    property bool isDarkTheme: Qt.styleHints.colorScheme !== undefined
                               && Qt.styleHints.colorScheme === Qt.Dark
    property bool isExitFromTrayMenu: false
    // Without a system tray (a Linux desktop without a status notifier host) a window hidden to
    // the tray could never be brought back: closing then closes and a start shows the window.
    property bool isTrayAvailable: trayIcon !== null && trayIcon.available
    // The tray icon (MainTray.qml), null until it is first shown.
    readonly property var trayIcon: trayLoader.item
    // What the tray icon shows, kept also while there is no icon.
    property string trayTooltip
    property url trayIconSource

    // Qt.Window keeps it a normal top-level window (taskbar, Alt+Tab) despite the missing frame.
    flags: Qt.FramelessWindowHint | Qt.Window
    color: "transparent"
    visible: false
    width: 350
    height: 352
    minimumWidth: 350
    maximumWidth: 350
    minimumHeight: 352
    maximumHeight: 352
    title: "Brevane Utility App"

    // The stack's transitions: the entering screen fades in while it slides in from one side
    // (fromX, one stack width to the right or to the left), the leaving one fades out in place.
    component SlideInTransition: Transition {
        id: slideIn

        property real fromX

        ParallelAnimation {
            NumberAnimation {
                property: "opacity"
                from: 0
                to: 1
                duration: 200
                easing.type: Easing.InQuint
            }
            NumberAnimation {
                property: "x"
                from: slideIn.fromX
                to: 0
                duration: 400
                easing.type: Easing.OutCubic
            }
        }
    }

    component FadeOutTransition: Transition {
        NumberAnimation {
            property: "opacity"
            from: 1
            to: 0
            duration: 200
            easing.type: Easing.OutQuint
        }
    }

    // A button of the title bar: its icon, and a highlight while the pointer is over it.
    component WindowButton: Item {
        id: windowButton

        readonly property alias hovered: hover.hovered
        property alias iconSource: icon.source
        property color hoverColor
        property real topRightRadius: 0

        signal tapped

        width: 30

        // Only the top right corner can be rounded: a clipped rectangle that reaches one radius
        // past the left and bottom edges (Rectangle has per-corner radii only from Qt 6.7 on).
        Item {
            anchors.fill: parent
            clip: true

            Rectangle {
                x: -radius
                width: parent.width + radius
                height: parent.height + radius
                radius: windowButton.topRightRadius
                color: hover.hovered ? windowButton.hoverColor : "transparent"

                Behavior on color {
                    ColorAnimation {
                        duration: 100
                    }
                }
            }
        }

        Image {
            id: icon
            anchors.centerIn: parent
            sourceSize.width: 25
            sourceSize.height: 25
            fillMode: Image.PreserveAspectFit
        }

        HoverHandler {
            id: hover
        }

        TapHandler {
            onTapped: windowButton.tapped()
        }
    }

    function isTrayIconVisible() {
        return trayIcon !== null && trayIcon.visible
    }

    function setTrayIconVisible(show) {
        if (show)
            trayLoader.active = true
        if (trayIcon)
            trayIcon.visible = show
    }

    function setTrayIcon(configured) {
        const state = configured ? "configured" : "notconfigured"
        const scheme = isDarkTheme ? "dark" : "light"
        trayIconSource = "qrc:/resources/vn_" + state + "_" + scheme + ".svg"
    }

    function onDNSConfigured() {
        if (VnEngine.isConfiguredByApp())
            trayTooltip = qsTr("Configured - ") + VnEngine.resolverId()
        else
            trayTooltip = qsTr("Configured - By User")
        setTrayIcon(true)
    }

    function onDNSRestored() {
        trayTooltip = qsTr("Not Configured")
        setTrayIcon(false)
    }

    function isCloseToTray() {
        return isTrayIconVisible() && root.isTrayAvailable && !VnEngine.isShiftKeyDown()
                && Number(advancedSettings.value("closeToTray", 0)) === 1
    }

    function closeAppToTray() {
        root.hide()
    }

    function restoreAppFromTray() {
        root.show()
        root.raise()
        root.requestActivate()
    }

    onClosing: (close) => {
        let allowExit = true
        const screen = stackView.currentItem
        if (screen && typeof screen.appCanExit === "function")
            allowExit = screen.appCanExit()
        if (allowExit && !isExitFromTrayMenu && isCloseToTray()) {
            closeAppToTray()
            allowExit = false
        }
        close.accepted = allowExit
    }

    Component.onCompleted: {
        trayTooltip = qsTr("Not Configured - unknown state")
        setTrayIcon(false)
        setTrayIconVisible(Number(advancedSettings.value("showTrayIcon", 0)) === 1)
        if (isCloseToTray())
            closeAppToTray()
        else
            root.show()
    }

    // Only the mask texture of the background.
    Rectangle {
        id: bgMaskRect
        anchors.fill: parent
        radius: root.windowBorderRadius
        visible: false
        layer.enabled: true
    }

    Image {
        id: backgroundImage
        anchors.fill: parent
        source: "qrc:/resources/bg.png"
        fillMode: Image.Stretch
        // The software renderer runs no shader effects: there the picture shows unmasked rather
        // than not at all.
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: VnBackgroundMask {
            maskSource: bgMaskRect
        }
    }

    Rectangle {
        id: fakeWindowBorder
        anchors.fill: parent
        color: "transparent"
        border.color: "#3C3C3C"
        border.width: 1
        radius: root.windowBorderRadius
        z: 999
    }

    Loader {
        id: trayLoader
        // Loads at once when set active, and stays.
        active: false
        source: "MainTray.qml"
    }

    StackView {
        id: stackView
        anchors.fill: parent
        focus: true

        pushEnter: SlideInTransition {
            fromX: stackView.mirrored ? -stackView.width : stackView.width
        }
        pushExit: FadeOutTransition {
        }
        popEnter: SlideInTransition {
            fromX: stackView.mirrored ? stackView.width : -stackView.width
        }
        popExit: FadeOutTransition {
        }
        replaceEnter: SlideInTransition {
            fromX: stackView.mirrored ? -stackView.width : stackView.width
        }
        replaceExit: FadeOutTransition {
        }

        Keys.onReleased: (event) => {
            if (event.key !== Qt.Key_Back && event.key !== Qt.Key_Escape)
                return
            event.accepted = true
            const screen = stackView.currentItem
            if (screen && typeof screen.backButtonClicked === "function")
                screen.backButtonClicked()
            else
                stackView.pop() // never pops the last screen
        }

        Component.onCompleted: stackView.push(Qt.resolvedUrl("screens/InitializingScreen.qml"),
                                              StackView.Immediate)
    }

    // The title bar strip. Only its top corners are rounded: a clipped rectangle that reaches one
    // radius below the strip (Rectangle has per-corner radii only from Qt 6.7 on).
    Item {
        id: fakeTitlebar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 30
        clip: true
        opacity: titlebarHover.hovered ? 0.12 : 0

        Behavior on opacity {
            NumberAnimation {
                duration: 150
            }
        }

        Rectangle {
            width: parent.width
            height: parent.height + radius
            radius: root.windowBorderRadius
            color: "white"
        }

        HoverHandler {
            id: titlebarHover
        }

        DragHandler {
            // The window system moves the window; the strip itself stays.
            target: null
            enabled: !closeButton.hovered && !minimizeButton.hovered
            // PointerDevice.Generic is 1, which as a device type is the mouse.
            acceptedDevices: PointerDevice.Generic
            // A drag that starts over a screen's control under the strip still moves the window.
            grabPermissions: PointerHandler.CanTakeOverFromItems
                             | PointerHandler.CanTakeOverFromHandlersOfDifferentType
                             | PointerHandler.ApprovesTakeOverByAnything
            onActiveChanged: {
                if (active)
                    root.startSystemMove()
            }
        }
    }

    WindowButton {
        id: minimizeButton
        visible: root.isVn_OS_WIN
        height: fakeTitlebar.height
        anchors.top: parent.top
        anchors.right: closeButton.left
        hoverColor: "#1AFFFFFF"
        iconSource: "qrc:/resources/minimizeapp.svg"
        onTapped: root.showMinimized()
    }

    WindowButton {
        id: closeButton
        visible: root.isVn_OS_WIN
        height: fakeTitlebar.height
        anchors.top: parent.top
        anchors.right: parent.right
        // Rounded in the top right corner, like the window.
        topRightRadius: root.windowBorderRadius
        hoverColor: "#C42B1C"
        iconSource: "qrc:/resources/closeapp.svg"
        onTapped: root.close()
    }

    VnSettings {
        id: mainSettings
        category: "AppWindow"
        property alias x: root.x
        property alias y: root.y
    }

    VnSettings {
        id: advancedSettings
        category: "Preferences"
    }

    Loader {
        id: logWindowLoader

        // While a log window exists its source is set already: no second window, no reload.
        function displayLogWindow() {
            source = "screens/LogViewerScreen.qml"
        }

        onLoaded: item.showNormal()
    }

    Connections {
        target: logWindowLoader.item

        function onClosing() {
            logWindowLoader.source = ""
        }
    }

    Connections {
        target: VnEngine

        function onDnsConfiguredQueryResponse(configured) {
            if (configured)
                root.onDNSConfigured()
            else
                root.onDNSRestored()
        }
        function onDnsConfigured() {
            root.onDNSConfigured()
        }
        function onDnsConfigureError(error) {
            root.trayTooltip = qsTr("Not Configured - A configure error occurred")
            root.setTrayIcon(false)
        }
        function onDnsRestored() {
            root.onDNSRestored()
        }
        function onDnsRestoreError(error) {
            root.trayTooltip = qsTr("Configured - A restore error occurred")
            root.setTrayIcon(true)
        }
        function onDnsUnexpectedlyRestored(message) {
            root.onDNSRestored()
            if (root.isTrayIconVisible() && root.isTrayAvailable && root.trayIcon.supportsMessages)
                root.trayIcon.showWarning(root.title, message)
        }
    }

    Connections {
        target: Qt.styleHints
        // colorSchemeChanged exists from Qt 6.5 on.
        ignoreUnknownSignals: true

        function onColorSchemeChanged() {
            root.setTrayIcon(VnEngine.isConfigured())
        }
    }
}
