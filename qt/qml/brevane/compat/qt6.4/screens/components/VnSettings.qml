import QtQuick
import Qt.labs.settings

// The settings file as QML sees it, for Qt before 6.5 (no QtCore Settings there). Qt.labs.settings
// takes a plain path, not a URL. Users give only the category.
Settings {
    fileName: VnEngine.settingsFilePath()
}
