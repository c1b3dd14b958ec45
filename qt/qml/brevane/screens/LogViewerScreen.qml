import QtCore
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Dialogs
import "components"
import com.brevane.fynu

// The log window: one of the four logs as plain text, with an errors-only filter, word wrap and
// the export of all four as one 7-Zip archive. Main's logWindowLoader creates it for each
// opening and destroys it on closing; it reads its state from the group "LogWindow" when
// created and writes it back when destroyed.
Window {
    id: logWindow

    // From a log request until its text arrives.
    property bool loadingLog: false

    title: "Brevane Diagnostic Logs"
    flags: Qt.Dialog
    // On Windows the main window stays blocked while the log window is open: moving the main
    // window under an open log window can otherwise shrink the log window and push it
    // off-screen.
    modality: isVn_OS_WIN ? Qt.WindowModal : Qt.NonModal

    function setDefaultGeometry() {
        width = Screen.width * 0.6
        height = Screen.height * 0.75
        x = (Screen.width - width) / 2
        y = (Screen.height - height) / 2
    }

    function loadLogContents() {
        loadingLog = true
        logContents.clear()
        const errorsOnly = miErrorsOnly.checked
        switch (tabBar.currentIndex) {
        case 0:
            VnEngine.loadAppLog(errorsOnly)
            break
        case 1:
            VnEngine.loadPrevAppLog(errorsOnly)
            break
        case 2:
            VnEngine.loadTarvoLog(errorsOnly)
            break
        case 3:
            VnEngine.loadPrevTarvoLog(errorsOnly)
            break
        }
    }

    // The Downloads folder, or the home folder where there is none: a fresh account on Linux
    // may have no Downloads folder yet, and the dialog would open on a folder that does not
    // exist.
    function exportFolder() {
        const downloads = StandardPaths.standardLocations(StandardPaths.DownloadLocation)[0]
        if (isVn_OS_WIN || String(StandardPaths.locate(StandardPaths.DownloadLocation, "",
                                                       StandardPaths.LocateDirectory)) !== "")
            return downloads
        return StandardPaths.standardLocations(StandardPaths.HomeLocation)[0]
    }

    function getSaveFilename() {
        const stamp = new Date().toLocaleString(Qt.locale(), "yyyy-MM-dd-hh-mm-ss")
        // selectedFile before open() is the proposed name (currentFile is deprecated).
        exportLogsDialog.selectedFile = exportLogsDialog.currentFolder + "/BrevaneLogs_" + stamp
                + ".7z"
        exportLogsDialog.open()
    }

    Component.onCompleted: {
        if (VnEngine.isShiftKeyDown()) {
            // Brings back a window that was left out of reach.
            setDefaultGeometry()
        } else {
            width = Number(settings.value("width", Screen.width * 0.6))
            height = Number(settings.value("height", Screen.height * 0.75))
            x = Number(settings.value("x", (Screen.width - width) / 2))
            y = Number(settings.value("y", (Screen.height - height) / 2))
        }
        logContents.wrapMode = Number(settings.value("wrapMode", TextEdit.WordWrap))
        miWordWrap.checked = logContents.wrapMode === TextEdit.WordWrap
        miErrorsOnly.checked = Number(settings.value("errorsOnly", 0)) === 1
        loadLogContents()
    }

    Component.onDestruction: {
        settings.setValue("width", width)
        settings.setValue("height", height)
        settings.setValue("x", x)
        settings.setValue("y", y)
        settings.setValue("wrapMode", logContents.wrapMode === TextEdit.WordWrap ? 1 : 0)
        settings.setValue("errorsOnly", miErrorsOnly.checked ? 1 : 0)
    }

    VnSettings {
        id: settings
        category: "LogWindow"
    }

    Rectangle {
        id: pnlTopToolbar
        objectName: "pnlTopToolbar"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 32
        // Tabs and menu wait for the log that is being read.
        enabled: !logWindow.loadingLog

        TabBar {
            id: tabBar
            objectName: "tabBar"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: menuButton.left
            contentHeight: pnlTopToolbar.height
            font.pixelSize: UIStyle.fontSize

            TabButton {
                text: qsTr("App Log")
                onClicked: logWindow.loadLogContents()
            }
            TabButton {
                text: qsTr("Previous App Log")
                onClicked: logWindow.loadLogContents()
            }
            // The daemon's logs exist only on Windows; a tab without a parent takes no place.
            TabButton {
                text: qsTr("DNS Manager Log")
                visible: isVn_OS_WIN
                parent: visible ? tabBar : null
                onClicked: logWindow.loadLogContents()
            }
            TabButton {
                text: qsTr("Previous DNS Manager Log")
                visible: isVn_OS_WIN
                parent: visible ? tabBar : null
                onClicked: logWindow.loadLogContents()
            }
        }

        VnToolButton {
            id: menuButton
            objectName: "menuButton"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            imageSource: "qrc:/resources/menu.svg"
            color: "black"
            Accessible.description: qsTr("Log display features and export menu")
            onClicked: menuAction.open()

            VnMenu {
                id: menuAction
                objectName: "menuAction"
                x: menuButton.width - width
                transformOrigin: Menu.TopRight

                VnMenuItem {
                    id: miWordWrap
                    objectName: "miWordWrap"
                    text: qsTr("Word Wrap")
                    checkable: true
                    // The change of width makes the text area lay its text out again at once;
                    // a change of wrap mode alone may wait for the next resize.
                    onTriggered: {
                        if (checked) {
                            logContents.wrapMode = TextEdit.WordWrap
                            logWindow.width += 1
                        } else {
                            logContents.wrapMode = TextEdit.NoWrap
                            logWindow.width -= 1
                        }
                    }
                }
                VnMenuItem {
                    id: miErrorsOnly
                    objectName: "miErrorsOnly"
                    text: qsTr("Errors Only")
                    checkable: true
                    onTriggered: logWindow.loadLogContents()
                }
                MenuSeparator {
                }
                VnMenuItem {
                    id: miExport
                    objectName: "miExport"
                    text: qsTr("Export Logs...")
                    onTriggered: logWindow.getSaveFilename()
                }
            }
        }
    }

    // Without wrapping, a text area that the view sizes to its text is laid out twice: once at
    // the width it has when the text arrives, and again at the width of the longest line, which
    // takes as long again for a large log. The text area therefore stands in an item of its own,
    // so that the view does not size it, and is given a width before the text that no line can
    // exceed: the longest line's characters at the font's widest character. Wider than the
    // text, it draws every line whole; the view scrolls over the text's own width.
    ScrollView {
        id: scrollView
        objectName: "scrollView"
        anchors.top: pnlTopToolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: !logWindow.loadingLog
        clip: true
        // Wrapped text is as wide as the view; its natural width depends on that width, and
        // would otherwise feed back into it.
        contentWidth: logContents.wrapMode === TextEdit.NoWrap ? logContents.implicitWidth
                                                               : availableWidth
        contentHeight: logContents.height

        Item {
            TextArea {
                id: logContents
                objectName: "logContents"

                // At least as wide as the longest line of the text, set before the text.
                property real noWrapWidth: 0

                // A line wider than noWrapWidth foresaw (tabs, characters of a wider fallback
                // font) still widens the text area, at the cost of a second layout.
                width: wrapMode === TextEdit.NoWrap
                       ? Math.max(scrollView.availableWidth, noWrapWidth, implicitWidth)
                       : scrollView.availableWidth
                height: Math.max(scrollView.availableHeight, implicitHeight)
                readOnly: true
                color: UIStyle.textColor
                // Monospaced, so that the columns of the log line up, also where the family is
                // missing (Menlo on Linux).
                font: VnEngine.monospacedFont(isVn_OS_WIN ? "Lucida Console" : "Menlo",
                                              UIStyle.fontSizeLog)
                textFormat: TextEdit.PlainText
                background: Rectangle {
                    color: "black"
                }

                // The view follows the cursor, as a selection is dragged past its edge.
                onCursorRectangleChanged: {
                    const view = scrollView.contentItem
                    const cursor = cursorRectangle
                    if (cursor.x - leftPadding < view.contentX)
                        view.contentX = Math.max(0, cursor.x - leftPadding)
                    else if (cursor.x + cursor.width + rightPadding > view.contentX + view.width)
                        view.contentX = cursor.x + cursor.width + rightPadding - view.width
                    if (cursor.y - topPadding < view.contentY)
                        view.contentY = Math.max(0, cursor.y - topPadding)
                    else if (cursor.y + cursor.height + bottomPadding > view.contentY + view.height)
                        view.contentY = cursor.y + cursor.height + bottomPadding - view.height
                }

                FontMetrics {
                    id: logFontMetrics
                    font: logContents.font
                }

                function setLog(contents) {
                    let longest = 0
                    for (let start = 0; start < contents.length;) {
                        let end = contents.indexOf("\n", start)
                        if (end < 0)
                            end = contents.length
                        longest = Math.max(longest, end - start)
                        start = end + 1
                    }
                    // Kept far below the widths that text layout can still handle.
                    noWrapWidth = Math.min(longest * logFontMetrics.maximumCharacterWidth, 1000000)
                            + leftPadding + rightPadding
                    text = contents
                }
            }
        }

        // Large text is drawn only as far as it is in view, clipped to what was in view when it
        // was last drawn; the view does not size this text area, so it redraws it on scrolling.
        Connections {
            target: scrollView.contentItem

            function onContentXChanged() {
                logContents.update()
            }
            function onContentYChanged() {
                logContents.update()
            }
        }
    }

    Rectangle {
        id: pnlBusyIndicator
        objectName: "pnlBusyIndicator"
        anchors.fill: scrollView
        color: "black"
        visible: logWindow.loadingLog

        Column {
            anchors.centerIn: parent
            width: parent.width
            spacing: 30

            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: UIStyle.fontSizeLarge
                color: UIStyle.textColor
                text: qsTr("Loading requested log file...")
            }

            BusyIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                running: logWindow.loadingLog
                palette.dark: "white"
            }
        }
    }

    FileDialog {
        id: exportLogsDialog
        objectName: "exportLogsDialog"
        fileMode: FileDialog.SaveFile
        title: "Export Logs to 7z Archive"
        nameFilters: ["7-Zip Files (*.7z)"]
        defaultSuffix: "7z"
        currentFolder: logWindow.exportFolder()
        onAccepted: VnEngine.exportLogs(selectedFile)
    }

    Connections {
        target: VnEngine

        function onLogContents(contents) {
            logWindow.loadingLog = false
            logContents.setLog(contents)
        }
    }
}
