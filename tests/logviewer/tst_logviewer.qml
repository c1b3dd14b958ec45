import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Qt.labs.folderlistmodel

// The log window as the user gets it: opened through the main window's loader, reading the
// logs through the real Engine, keeping its state in the group "LogWindow".
TestCase {
    id: testCase
    name: "LogViewer"
    when: windowShown

    property var main: null
    // The suite's generous wait (ms) for a state that is to come: what is awaited arrives long
    // before it, also on a loaded machine or when the test process is held up.
    readonly property int longWait: 60000

    readonly property bool onWindows: Qt.platform.os === "windows"
    readonly property string appLogText: LogFixture.logLines(
                                             ["warning", "info", "critical", "debug", "fatal"])
    readonly property string prevLogText: LogFixture.logLines(["info", "warning"])

    function findObject(list, predicate) {
        for (let i = 0; i < list.length; ++i) {
            if (predicate(list[i]))
                return list[i]
        }
        return null
    }

    function loader() {
        return findObject(main.contentItem.children,
                          (c) => c.displayLogWindow !== undefined)
    }

    function part(logWindow, name) {
        const found = findChild(logWindow, name)
        verify(found, "no " + name)
        return found
    }

    function openLogWindow() {
        const logWindowLoader = loader()
        logWindowLoader.displayLogWindow()
        tryVerify(() => logWindowLoader.item !== null && logWindowLoader.item.visible, longWait)
        return logWindowLoader.item
    }

    function closeLogWindow(logWindow) {
        logWindow.close()
        tryVerify(() => loader().item === null, longWait)
    }

    function waitForLog(logWindow) {
        tryCompare(logWindow, "loadingLog", false, longWait)
        return part(logWindow, "logContents").text
    }

    // The text the reader makes of the fixture's lines, numbered as in the file.
    function shownLine(number, level, message, minute = number - 1) {
        return String(number).padEnd(4) + " 2026-12-15 07:" + String(minute).padStart(2, "0")
                + ":00.000 "
                + level.padEnd(7) + " " + message + "\n"
    }

    function defaultGeometry(logWindow) {
        const width = Math.trunc(logWindow.screen.width * 0.6)
        const height = Math.trunc(logWindow.screen.height * 0.75)
        return {
            "width": width,
            "height": height,
            "x": Math.trunc((logWindow.screen.width - width) / 2),
            "y": Math.trunc((logWindow.screen.height - height) / 2)
        }
    }

    function compareGeometry(logWindow, geometry) {
        compare(logWindow.width, geometry.width)
        compare(logWindow.height, geometry.height)
        compare(logWindow.x, geometry.x)
        compare(logWindow.y, geometry.y)
    }

    // A value of the group "LogWindow" as its text in the file.
    function stored(key) {
        return String(LogFixture.storedValue("LogWindow/" + key))
    }

    function openMenu(logWindow) {
        const menu = part(logWindow, "menuAction")
        mouseClick(part(logWindow, "menuButton"))
        tryCompare(menu, "opened", true, longWait)
        return menu
    }

    function chooseFromMenu(logWindow, itemName) {
        const menu = openMenu(logWindow)
        mouseClick(part(logWindow, itemName))
        tryCompare(menu, "visible", false, longWait)
    }

    function init() {
        LogFixture.clearSettings()
        LogFixture.removeLogs()
        verify(LogFixture.setDownloadsFolderPresent(true))
        LogFixture.writeLog("app", appLogText)
        LogFixture.writeLog("prev", prevLogText)
        const component = Qt.createComponent("qrc:/qt/qml/brevane/Main.qml")
        compare(component.status, Component.Ready, component.errorString())
        main = component.createObject(null)
        verify(main)
        tryVerify(() => main.visible, longWait)
    }

    function cleanup() {
        keyRelease(Qt.Key_Shift)
        LogFixture.releaseAppLog("")
        if (main) {
            const logWindowLoader = loader()
            if (logWindowLoader.item)
                closeLogWindow(logWindowLoader.item)
            main.destroy()
        }
        main = null
        // A read that a test left running ends before the next test starts.
        verify(LogFixture.waitUntilIdle(VnEngine))
    }

    function test_firstOpening() {
        const logWindow = openLogWindow()
        compare(logWindow.title, "Brevane Diagnostic Logs")
        verify(logWindow.flags & Qt.Dialog)
        compare(logWindow.modality, onWindows ? Qt.WindowModal : Qt.NonModal)
        compareGeometry(logWindow, defaultGeometry(logWindow))

        const tabBar = part(logWindow, "tabBar")
        compare(tabBar.count, onWindows ? 4 : 2)
        compare(tabBar.currentIndex, 0)
        compare(tabBar.itemAt(0).text, "App Log")
        compare(tabBar.itemAt(1).text, "Previous App Log")
        if (onWindows) {
            compare(tabBar.itemAt(2).text, "DNS Manager Log")
            compare(tabBar.itemAt(3).text, "Previous DNS Manager Log")
        }
        compare(part(logWindow, "miWordWrap").checked, true)
        compare(part(logWindow, "miErrorsOnly").checked, false)

        const text = waitForLog(logWindow)
        compare(text, shownLine(1, "warning", "message 1") + shownLine(2, "info", "message 2")
                + shownLine(3, "error", "message 3") + shownLine(4, "debug", "message 4")
                + shownLine(5, "fatal", "message 5"))

        const logContents = part(logWindow, "logContents")
        compare(logContents.wrapMode, TextEdit.WordWrap)
        verify(logContents.readOnly)
        compare(logContents.textFormat, TextEdit.PlainText)
        compare(logContents.font.family, onWindows ? "Lucida Console" : "Menlo")
        compare(logContents.font.pixelSize, 12)
        // Whichever family is there: the columns of the log line up.
        const lines = text.split("\n")
        const columnX = (line, column) => {
            let start = 0
            for (let i = 0; i < line; ++i)
                start += lines[i].length + 1
            return logContents.positionToRectangle(start + column).x
        }
        const messageColumn = lines[0].indexOf("message")
        for (let line = 1; line < 5; ++line)
            compare(columnX(line, messageColumn), columnX(0, messageColumn), lines[line])
        compare(logContents.color, "#ffffff")
        compare(logContents.background.color, "#000000")
        verify(part(logWindow, "scrollView").visible)
        verify(!part(logWindow, "pnlBusyIndicator").visible)
        verify(part(logWindow, "pnlTopToolbar").enabled)
    }

    // Whatever font the family resolves to here, every character that the log's columns are
    // made of takes one advance in the text area's own layout: narrow and wide letters, digits,
    // the punctuation of the time stamps and the letters of the level words.
    function test_oneAdvanceForEveryCharacter() {
        const sample = "ilWMm.:-0123456789 debug info warning error fatal"
        LogFixture.store("LogWindow/wrapMode", 0)
        LogFixture.writeLog("app", infoLines([sample]))
        const logWindow = openLogWindow()
        const text = waitForLog(logWindow)
        const logContents = part(logWindow, "logContents")
        compare(logContents.wrapMode, TextEdit.NoWrap)
        const start = text.indexOf(sample)
        verify(start > 0, text)
        const edge = (i) => logContents.positionToRectangle(start + i)
        const advance = edge(1).x - edge(0).x
        verify(advance > 0)
        const family = logContents.font.family + " resolves to "
                + LogFixture.resolvedFamily(logContents.font)
        for (let i = 1; i < sample.length; ++i) {
            compare(edge(i + 1).y, edge(0).y, family + ": the sample wraps")
            compare(edge(i + 1).x - edge(i).x, advance,
                    family + ": \"" + sample[i] + "\" against \"" + sample[0] + "\"")
        }
    }

    // Each tab loads its log; the current tab loads again when clicked.
    function test_tabs() {
        const logWindow = openLogWindow()
        waitForLog(logWindow)
        const tabBar = part(logWindow, "tabBar")

        mouseClick(tabBar.itemAt(1))
        compare(tabBar.currentIndex, 1)
        compare(logWindow.loadingLog, true)
        compare(waitForLog(logWindow),
                shownLine(1, "info", "message 1") + shownLine(2, "warning", "message 2"))

        LogFixture.writeLog("prev", LogFixture.logLines(["critical"]))
        mouseClick(tabBar.itemAt(1))
        compare(waitForLog(logWindow), shownLine(1, "error", "message 1"))

        mouseClick(tabBar.itemAt(0))
        compare(waitForLog(logWindow).split("\n").length, 6)

        LogFixture.removeLogs()
        mouseClick(tabBar.itemAt(1))
        compare(waitForLog(logWindow), "Log file not found")
    }

    function test_errorsOnlyReloads() {
        const logWindow = openLogWindow()
        waitForLog(logWindow)

        chooseFromMenu(logWindow, "miErrorsOnly")
        compare(part(logWindow, "miErrorsOnly").checked, true)
        compare(logWindow.loadingLog, true)
        compare(waitForLog(logWindow), shownLine(1, "warning", "message 1")
                + shownLine(3, "error", "message 3") + shownLine(5, "fatal", "message 5"))

        // The filter stays with the next tab.
        mouseClick(part(logWindow, "tabBar").itemAt(1))
        compare(waitForLog(logWindow), shownLine(2, "warning", "message 2"))

        chooseFromMenu(logWindow, "miErrorsOnly")
        compare(part(logWindow, "miErrorsOnly").checked, false)
        compare(waitForLog(logWindow),
                shownLine(1, "info", "message 1") + shownLine(2, "warning", "message 2"))
        compare(part(logWindow, "tabBar").currentIndex, 1)
    }

    function test_wordWrapChangesTheWidthByOnePixel() {
        const logWindow = openLogWindow()
        waitForLog(logWindow)
        const logContents = part(logWindow, "logContents")
        const width = logWindow.width

        chooseFromMenu(logWindow, "miWordWrap")
        compare(part(logWindow, "miWordWrap").checked, false)
        compare(logContents.wrapMode, TextEdit.NoWrap)
        compare(logWindow.width, width - 1)

        chooseFromMenu(logWindow, "miWordWrap")
        compare(logContents.wrapMode, TextEdit.WordWrap)
        compare(logWindow.width, width)

        chooseFromMenu(logWindow, "miWordWrap")
        compare(logWindow.width, width - 1)
        // The missing pixel is kept.
        closeLogWindow(logWindow)
        compare(stored("width"), String(width - 1))
        compare(stored("wrapMode"), "0")
    }

    // Lines of the logger's form with the given messages, all of level "info" and of one time.
    function infoLines(messages) {
        let text = ""
        for (const message of messages) {
            text += JSON.stringify({
                                       "level": "info",
                                       "time": "2026-12-15T07:00:00+01:00.000",
                                       "message": message
                                   }) + "\n"
        }
        return text
    }

    // Whether the characters from `position` to `position + count` are drawn: both the text's
    // white and the background's black show where they stand in the window.
    function drawn(logWindow, logContents, position, count) {
        const first = logContents.positionToRectangle(position)
        const last = logContents.positionToRectangle(position + count)
        const topLeft = logContents.mapToItem(logWindow.contentItem, first.x, first.y)
        waitForRendering(logWindow.contentItem)
        const image = grabImage(logWindow.contentItem)
        let light = 0
        let dark = 0
        for (let y = Math.max(0, Math.floor(topLeft.y));
             y < Math.min(image.height, topLeft.y + first.height); ++y) {
            for (let x = Math.max(0, Math.floor(topLeft.x));
                 x < Math.min(image.width, topLeft.x + last.x - first.x); ++x) {
                if (image.pixel(x, y).r > 0.5)
                    ++light
                else
                    ++dark
            }
        }
        return light > 0 && dark > 0
    }

    // Without wrapping, the end of the longest line can be scrolled into view and is drawn,
    // and so is its beginning when the view scrolls back; the text stays as it was read.
    function test_longLinesWithoutWrap_data() {
        // Enough text that the text area draws only the part in view, the long line amid it.
        const before = []
        const after = []
        for (let i = 1; i < 300; ++i) {
            before.push("line " + i + " " + "abcdefghij".repeat(20))
            after.push("line " + (i + 300) + " " + "abcdefghij".repeat(20))
        }
        const lineOf = (message) => before.concat([message], after)
        return [{
                "tag": "opened without wrap",
                "messages": lineOf("x".repeat(900) + " LAST"),
                "storedWrap": 0
            }, {
                // A tab is wider than any character of the font.
                "tag": "tabs",
                "messages": lineOf("\t".repeat(200) + "LAST"),
                "storedWrap": 0
            }, {
                "tag": "wrap switched off",
                "messages": lineOf("x".repeat(900) + " LAST"),
                "storedWrap": 1
            }]
    }

    function test_longLinesWithoutWrap(data) {
        LogFixture.writeLog("app", infoLines(data.messages))
        LogFixture.store("LogWindow/width", 500)
        LogFixture.store("LogWindow/height", 300)
        LogFixture.store("LogWindow/wrapMode", data.storedWrap)
        const logWindow = openLogWindow()
        const text = waitForLog(logWindow)
        let expected = ""
        for (let i = 0; i < data.messages.length; ++i)
            expected += shownLine(i + 1, "info", data.messages[i], 0)
        compare(text, expected)
        const logContents = part(logWindow, "logContents")
        if (data.storedWrap === 1) {
            chooseFromMenu(logWindow, "miWordWrap")
            compare(logContents.text, expected)
        }
        compare(logContents.wrapMode, TextEdit.NoWrap)

        const scrollView = part(logWindow, "scrollView")
        const horizontal = scrollView.ScrollBar.horizontal
        const vertical = scrollView.ScrollBar.vertical
        const end = text.indexOf("LAST")
        const lineStart = text.lastIndexOf("\n", end) + 1
        verify(horizontal.size < 0.5)
        horizontal.position = 1 - horizontal.size
        vertical.position = (logContents.positionToRectangle(end).y - 100) / scrollView.contentHeight
        verify(drawn(logWindow, logContents, end, 4), "the end of the longest line")
        horizontal.position = 0
        verify(drawn(logWindow, logContents, lineStart, 4), "the beginning of the longest line")

        // Wrapped again, the same text fits the view's width.
        chooseFromMenu(logWindow, "miWordWrap")
        compare(logContents.wrapMode, TextEdit.WordWrap)
        compare(logContents.text, expected)
        tryCompare(horizontal, "size", 1, longWait)
    }

    // A selection dragged past the view's lower edge scrolls the view with it.
    function test_selectionDragScrolls() {
        const messages = []
        for (let i = 1; i < 100; ++i)
            messages.push("message " + i)
        LogFixture.writeLog("app", infoLines(messages))
        LogFixture.store("LogWindow/height", 300)
        const logWindow = openLogWindow()
        waitForLog(logWindow)
        const view = part(logWindow, "scrollView").contentItem
        const logContents = part(logWindow, "logContents")
        compare(view.contentY, 0)

        const window = logWindow.contentItem
        mousePress(window, 100, 100)
        mouseMove(window, 200, 200)
        mouseMove(window, 300, window.height - 1)
        mouseRelease(window, 300, window.height - 1)
        verify(view.contentY > 0)
        verify(logContents.selectedText.length > 0)
    }

    function test_storedState_data() {
        return [{
                "tag": "geometry, no wrap, errors only",
                "stored": {
                    "width": 500,
                    "height": 300,
                    "x": 40,
                    "y": 30,
                    "wrapMode": 0,
                    "errorsOnly": 1
                },
                "wrap": false,
                "errorsOnly": true
            }, {
                "tag": "word wrap",
                "stored": {
                    "wrapMode": 1,
                    "errorsOnly": 0
                },
                "wrap": true,
                "errorsOnly": false
            }, {
                "tag": "errorsOnly other than 1",
                "stored": {
                    "errorsOnly": "true"
                },
                "wrap": true,
                "errorsOnly": false
            }, {
                "tag": "errorsOnly 2",
                "stored": {
                    "errorsOnly": 2
                },
                "wrap": true,
                "errorsOnly": false
            }]
    }

    function test_storedState(data) {
        for (const key in data.stored)
            LogFixture.store("LogWindow/" + key, data.stored[key])
        const logWindow = openLogWindow()
        const expected = defaultGeometry(logWindow)
        for (const key of ["width", "height", "x", "y"]) {
            if (data.stored[key] !== undefined)
                expected[key] = data.stored[key]
        }
        compareGeometry(logWindow, expected)
        compare(part(logWindow, "miWordWrap").checked, data.wrap)
        compare(part(logWindow, "logContents").wrapMode,
                data.wrap ? TextEdit.WordWrap : TextEdit.NoWrap)
        compare(part(logWindow, "miErrorsOnly").checked, data.errorsOnly)
        compare(waitForLog(logWindow).split("\n").length, data.errorsOnly ? 4 : 6)

        // Written back on closing, as integers.
        logWindow.x = 61
        logWindow.y = 52
        closeLogWindow(logWindow)
        compare(stored("width"), String(expected.width))
        compare(stored("height"), String(expected.height))
        compare(stored("x"), "61")
        compare(stored("y"), "52")
        compare(stored("wrapMode"), data.wrap ? "1" : "0")
        compare(stored("errorsOnly"), data.errorsOnly ? "1" : "0")
    }

    // Shift brings the window back to its default place; the stored filter and wrap mode stay.
    function test_shiftGivesTheDefaultGeometry() {
        for (const [key, value] of [["width", 300], ["height", 200], ["x", -5000], ["y", 9000],
                                    ["wrapMode", 0], ["errorsOnly", 1]])
            LogFixture.store("LogWindow/" + key, value)
        keyPress(Qt.Key_Shift, Qt.ShiftModifier)
        const logWindow = openLogWindow()
        keyRelease(Qt.Key_Shift)
        const expected = defaultGeometry(logWindow)
        compareGeometry(logWindow, expected)
        compare(part(logWindow, "miWordWrap").checked, false)
        compare(part(logWindow, "miErrorsOnly").checked, true)
        compare(waitForLog(logWindow).split("\n").length, 4)

        closeLogWindow(logWindow)
        compare(stored("width"), String(expected.width))
        compare(stored("x"), String(expected.x))

        // Without Shift the stored geometry counts again.
        LogFixture.store("LogWindow/x", 12)
        compare(openLogWindow().x, 12)
    }

    function test_nothingHappensWhileALogLoads() {
        verify(LogFixture.holdAppLog())
        const logWindow = openLogWindow()
        const tabBar = part(logWindow, "tabBar")
        const menu = part(logWindow, "menuAction")
        compare(logWindow.loadingLog, true)
        verify(part(logWindow, "pnlBusyIndicator").visible)
        verify(!part(logWindow, "scrollView").visible)
        verify(!part(logWindow, "pnlTopToolbar").enabled)

        mouseClick(tabBar.itemAt(1))
        mouseClick(part(logWindow, "menuButton"))
        compare(tabBar.currentIndex, 0)
        verify(!menu.visible)
        compare(logWindow.loadingLog, true)

        LogFixture.releaseAppLog(LogFixture.logLines(["warning"]))
        compare(waitForLog(logWindow), shownLine(1, "warning", "message 1"))
        verify(part(logWindow, "pnlTopToolbar").enabled)
        mouseClick(tabBar.itemAt(1))
        compare(tabBar.currentIndex, 1)
    }

    function test_closingWhileALogLoads() {
        verify(LogFixture.holdAppLog())
        const logWindow = openLogWindow()
        compare(logWindow.loadingLog, true)
        closeLogWindow(logWindow)
        compare(stored("errorsOnly"), "0")

        // The late answer finds no window.
        LogFixture.releaseAppLog(LogFixture.logLines(["warning"]))
        verify(LogFixture.waitUntilIdle(VnEngine))
        LogFixture.writeLog("app", LogFixture.logLines(["fatal"]))
        const next = openLogWindow()
        compare(waitForLog(next), shownLine(1, "fatal", "message 1"))
    }

    function test_secondViewLogMakesNoSecondWindow() {
        const logWindow = openLogWindow()
        waitForLog(logWindow)
        chooseFromMenu(logWindow, "miErrorsOnly")
        waitForLog(logWindow)
        loader().displayLogWindow()
        compare(loader().item, logWindow)
        // Neither created anew nor reloaded.
        compare(part(logWindow, "miErrorsOnly").checked, true)
        compare(logWindow.loadingLog, false)
    }

    function localPath(url) {
        return decodeURIComponent(String(url).replace(/^file:\/\//, ""))
    }

    // The dialog's own items, in its footer: the file name field and the button box.
    function dialogFileNameField(logWindow) {
        const field = findChild(logWindow, "fileNameTextField")
        verify(field, "the dialog has no file name field")
        return field
    }

    // acceptButton: the dialog's accepting button (Qt 6.4 labels it Open in a save dialog too),
    // else its Cancel button.
    function dialogButton(field, acceptButton) {
        const box = findObject(field.parent.children, (c) => c.standardButton !== undefined)
        verify(box, "the dialog has no button box")
        const button = acceptButton ? (box.standardButton(Dialog.Save) || box.standardButton(Dialog.Open))
                                    : box.standardButton(Dialog.Cancel)
        verify(button, "the dialog has no such button")
        verify(button.visible && button.enabled, button.text)
        return button
    }

    function openExportDialog(logWindow) {
        const dialog = part(logWindow, "exportLogsDialog")
        chooseFromMenu(logWindow, "miExport")
        tryCompare(dialog, "visible", true, longWait)
        const field = dialogFileNameField(logWindow)
        tryVerify(() => field.visible, longWait)
        // The folder's listing arrives later and moves the focus to its first entry.
        const listView = findChild(logWindow, "fileDialogListView")
        verify(listView, "the dialog has no file list")
        tryVerify(() => listView.model.status === FolderListModel.Ready, longWait)
        waitForRendering(field)
        return dialog
    }

    // The proposed name: the dialog's folder, "BrevaneLogs_" and the time of the menu's click.
    function test_exportProposesATimedName_data() {
        return [{ "tag": "Downloads folder", "downloads": true },
                { "tag": "no Downloads folder", "downloads": false }]
    }

    function test_exportProposesATimedName(data) {
        verify(LogFixture.setDownloadsFolderPresent(data.downloads))
        const logWindow = openLogWindow()
        waitForLog(logWindow)
        const dialog = part(logWindow, "exportLogsDialog")
        compare(dialog.title, "Export Logs to 7z Archive")
        compare(dialog.nameFilters, ["7-Zip Files (*.7z)"])
        compare(dialog.defaultSuffix, "7z")
        // A folder that does not exist would be the dialog's start: the home folder instead.
        compare(localPath(dialog.currentFolder),
                data.downloads ? LogFixture.downloadsFolder() : LogFixture.homeFolder())

        const before = new Date()
        openExportDialog(logWindow)
        const proposed = String(dialog.selectedFile)
        const name = proposed.substring(proposed.lastIndexOf("/") + 1)
        verify(proposed.startsWith(String(dialog.currentFolder) + "/BrevaneLogs_"), proposed)
        verify(/^BrevaneLogs_\d{4}-\d\d-\d\d-\d\d-\d\d-\d\d\.7z$/.test(name), name)
        const stamp = name.substring(12, 31)
        const fields = stamp.split("-").map(Number)
        const proposedTime = new Date(fields[0], fields[1] - 1, fields[2], fields[3], fields[4],
                                      fields[5])
        verify(proposedTime.getTime() >= Math.floor(before.getTime() / 1000) * 1000 - 1000, stamp)
        verify(proposedTime.getTime() <= Date.now(), stamp)
        // The field shows the proposed name.
        compare(dialogFileNameField(logWindow).text, name)

        // Accepted as proposed, with the dialog's own button.
        mouseClick(dialogButton(dialogFileNameField(logWindow), true))
        tryCompare(dialog, "visible", false, longWait)
        const path = localPath(proposed)
        tryVerify(() => LogFixture.exists(path), longWait)
        verify(LogFixture.isSevenZip(path))
        compare(LogFixture.archiveEntries(path),
                ["brevane_utility.log", "brevane_utility_prev.log"])
    }

    // A name typed into the dialog, with or without Enter after it, and accepted by the dialog's
    // button: the archive holds the four logs.
    function test_exportThroughTheDialog_data() {
        return [{ "tag": "typed, Downloads folder", "enter": false, "downloads": true,
                  "name": "walk-export.7z" },
                { "tag": "typed and Enter, Downloads folder", "enter": true, "downloads": true,
                  "name": "walk export 2.7z" },
                { "tag": "typed, no Downloads folder", "enter": false, "downloads": false,
                  "name": "walk-export.7z" },
                { "tag": "typed and Enter, no Downloads folder", "enter": true, "downloads": false,
                  "name": "logs of today.7z" }]
    }

    function test_exportThroughTheDialog(data) {
        verify(LogFixture.setDownloadsFolderPresent(data.downloads))
        LogFixture.writeLog("daemon", LogFixture.logLines(["warning"]))
        LogFixture.writeLog("daemon-prev", LogFixture.logLines(["info"]))
        const folder = data.downloads ? LogFixture.downloadsFolder() : LogFixture.homeFolder()
        const name = data.name
        const path = folder + "/" + name

        const logWindow = openLogWindow()
        waitForLog(logWindow)
        const dialog = openExportDialog(logWindow)
        const field = dialogFileNameField(logWindow)
        mouseClick(field)
        tryVerify(() => field.activeFocus, longWait)
        field.selectAll()
        for (const character of name)
            keyClick(character)
        compare(field.text, name)
        // Enter ends the editing of the name; the dialog's button accepts it.
        if (data.enter)
            keyClick(Qt.Key_Return)
        mouseClick(dialogButton(field, true))
        tryCompare(dialog, "visible", false, longWait)

        tryVerify(() => LogFixture.exists(path), longWait, path)
        verify(LogFixture.isSevenZip(path))
        compare(LogFixture.archiveEntries(path), ["brevane_utility.log",
                                                  "brevane_utility_prev.log", "tarvo.log",
                                                  "tarvo.log.1"])
    }

    // Cancelled with the dialog's own button: nothing written.
    function test_exportCancelled() {
        const logWindow = openLogWindow()
        waitForLog(logWindow)
        const dialog = openExportDialog(logWindow)
        const path = localPath(dialog.selectedFile)
        mouseClick(dialogButton(dialogFileNameField(logWindow), false))
        tryCompare(dialog, "visible", false, longWait)
        // An export would have been written at once, on the GUI thread.
        verify(!LogFixture.exists(path), path)
    }

    // The way the user opens it: View log on the preferences screen, once however often.
    function test_openedFromThePreferences() {
        const stack = findObject(main.contentItem.children,
                                 (c) => c.depth !== undefined && c.currentItem !== undefined)
        // The preferences alone: the first screen would replace the top of the stack when the
        // start-up query answers.
        stack.clear(StackView.Immediate)
        const preferences = stack.push(Qt.resolvedUrl("qrc:/qt/qml/brevane/screens/PreferencesScreen.qml"),
                                       {"isConfigured": false}, StackView.Immediate)
        const viewLog = findChild(preferences, "viewLogButton")
        verify(viewLog)
        // The click needs the screen laid out, which its first frame does (pushed just now, it
        // has one coming).
        waitForRendering(preferences, longWait)
        mouseClick(viewLog)
        tryVerify(() => loader().item !== null && loader().item.visible, longWait)
        const logWindow = loader().item
        compare(waitForLog(logWindow).split("\n").length, 6)

        mouseClick(viewLog)
        verify(LogFixture.waitUntilIdle(VnEngine))
        compare(loader().item, logWindow)
        compare(logWindow.loadingLog, false)
    }
}
