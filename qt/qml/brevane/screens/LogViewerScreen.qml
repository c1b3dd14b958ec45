import QtQuick

// The log window (its content comes with the log viewer).
Window {
    id: logWindow
    title: "Brevane Diagnostic Logs"
    flags: Qt.Dialog
    modality: isVn_OS_WIN ? Qt.WindowModal : Qt.NonModal
    width: 600
    height: 450
    color: "black"
}
