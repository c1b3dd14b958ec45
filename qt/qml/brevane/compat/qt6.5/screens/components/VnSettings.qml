import QtQuick
import QtCore

// The settings file as QML sees it. Users give only the category. (Qt.labs.settings would log a
// deprecation warning per object from 6.5 on.)
Settings {
    location: VnEngine.settingsFilename()
}
