import QtQuick
import QtQuick.Controls.Basic
import "components"
import com.brevane.fynu

// Mode, DNS protocol and language, the log window, the version and the way on to the advanced
// preferences. The choices go to the group "Preferences" of the settings file, where the
// configuration and the start-up language choice read them.
Rectangle {
    id: preferences

    // Given by the pushing screen: a configuration in place freezes mode and protocol.
    property bool isConfigured: false
    readonly property real inputControlWidthFactor: 0.45

    color: "transparent"

    Accessible.role: Accessible.Window
    Accessible.name: caption.text

    // The stored choices are the truth for the Mode and DNS Protocol combos: a change of language
    // gives them new (translated) models, which resets their index, so the index is bound to the
    // stored value and written only when the user picks an entry. "language" is written through
    // setValue whenever the Language combo's entry changes.
    VnSettings {
        id: appSettings
        category: "Preferences"
        property int mode: 0
        property int protocol: 0
    }

    ListModel {
        id: languagesModel
        ListElement { name: "العربية"; code: "ar" }
        ListElement { name: "беларуская"; code: "be" }
        ListElement { name: "中文 (简体)"; code: "zh-CN" }
        ListElement { name: "中文 (繁體)"; code: "zh-TW" }
        ListElement { name: "Čeština"; code: "cs" }
        ListElement { name: "English"; code: "en" }
        ListElement { name: "فارسی"; code: "fa" }
        ListElement { name: "Français"; code: "fr" }
        ListElement { name: "Deutsch"; code: "de" }
        ListElement { name: "हिन्दी"; code: "hi" }
        ListElement { name: "Bahasa Indonesia"; code: "id" }
        ListElement { name: "Italiano"; code: "it" }
        ListElement { name: "日本語"; code: "ja" }
        ListElement { name: "한국어"; code: "ko" }
        ListElement { name: "Polski"; code: "pl" }
        ListElement { name: "Português"; code: "pt" }
        ListElement { name: "Русский"; code: "ru" }
        ListElement { name: "Español"; code: "es" }
        ListElement { name: "Türkçe"; code: "tr" }
        ListElement { name: "Українська"; code: "uk" }
        ListElement { name: "Tiếng Việt"; code: "vi" }
    }

    VnToolButton {
        id: backButton
        objectName: "backButton"
        anchors.top: parent.top
        anchors.topMargin: 26
        anchors.left: parent.left
        anchors.leftMargin: 16
        imageSource: "qrc:/resources/backarrow.svg"
        tooltipText: qsTr("Back")
        onClicked: stackView.pop()
    }

    Label {
        id: caption
        anchors.top: parent.top
        anchors.topMargin: 32
        anchors.left: parent.left
        anchors.leftMargin: 50
        anchors.right: parent.right
        anchors.rightMargin: 50
        text: qsTr("Preferences")
        color: UIStyle.textColor
        font.pixelSize: UIStyle.fontSizeTitle
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
    }

    Column {
        id: colFields
        anchors.top: caption.bottom
        anchors.topMargin: 32
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.right: parent.right
        anchors.rightMargin: 16
        spacing: 10

        Rectangle {
            id: modePanel
            objectName: "modePanel"
            width: parent.width
            height: 40
            radius: 100
            color: UIStyle.inputPanelBackgroundColor
            enabled: !isConfigured && VnEngine.isNativeModeSupported()

            Label {
                id: modeText
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.right: modeCombo.left
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                text: qsTr("Mode")
                color: UIStyle.textColor
                font.pixelSize: UIStyle.fontSize
            }

            VnComboBox {
                id: modeCombo
                objectName: "modeCombo"
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.right: parent.right
                anchors.rightMargin: 16
                width: parent.width * inputControlWidthFactor
                model: [qsTr("Managed"), qsTr("Native")]
                currentIndex: appSettings.mode
                Accessible.name: modeText.text
                Accessible.description: currentText
                onActivated: appSettings.mode = currentIndex
                onModelChanged: currentIndex = Qt.binding(function () { return appSettings.mode })
            }
        }

        Rectangle {
            id: protocolPanel
            objectName: "protocolPanel"
            width: parent.width
            height: 40
            radius: 100
            color: UIStyle.inputPanelBackgroundColor
            enabled: !isConfigured

            Label {
                id: protocolText
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.right: protocolCombo.left
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                text: qsTr("DNS Protocol")
                color: UIStyle.textColor
                font.pixelSize: UIStyle.fontSize
            }

            VnComboBox {
                id: protocolCombo
                objectName: "protocolCombo"
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.right: parent.right
                anchors.rightMargin: 16
                width: parent.width * inputControlWidthFactor
                model: [qsTr("DoH"), qsTr("DoH3")]
                currentIndex: appSettings.protocol
                Accessible.name: protocolText.text
                Accessible.description: currentText
                onActivated: appSettings.protocol = currentIndex
                onModelChanged: currentIndex = Qt.binding(function () { return appSettings.protocol })
            }
        }

        Rectangle {
            id: languagePanel
            objectName: "languagePanel"
            width: parent.width
            height: 40
            radius: 100
            color: UIStyle.inputPanelBackgroundColor

            Label {
                id: languageText
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.right: languageCombo.left
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                text: qsTr("Language")
                color: UIStyle.textColor
                font.pixelSize: UIStyle.fontSize
            }

            VnComboBox {
                id: languageCombo
                objectName: "languageCombo"
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.right: parent.right
                anchors.rightMargin: 16
                width: parent.width * inputControlWidthFactor
                model: languagesModel
                textRole: "name"
                valueRole: "code"
                Accessible.name: languageText.text
                Accessible.description: currentText

                // Set once the stored language has been looked up; from then on every change of
                // the entry is stored.
                property bool selectionLoaded: false

                Component.onCompleted: {
                    const index = indexOfValue(appSettings.value("language"))
                    currentIndex = index !== -1 ? index : indexOfValue("en")
                    selectionLoaded = true
                    appSettings.setValue("language", currentValue)
                }
                onCurrentValueChanged: {
                    if (selectionLoaded)
                        appSettings.setValue("language", currentValue)
                }
                onActivated: {
                    // True: the texts re-translate on the Engine's languageChanged. False: the
                    // language has no translation here and the previous one is gone already, so
                    // English is in effect: the combo says so, and English is loaded as well so
                    // that the texts on show follow rather than stay in the previous language.
                    if (!VnEngine.loadLanguage(currentValue)) {
                        currentIndex = indexOfValue("en")
                        VnEngine.loadLanguage("en")
                    }
                }
            }
        }

        VnButton {
            id: viewLogButton
            objectName: "viewLogButton"
            width: parent.width
            height: 40
            radius: 100
            styled: false
            text: qsTr("View log")
            onClicked: logWindowLoader.displayLogWindow()
        }
    }

    Rectangle {
        id: footer
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        height: 30
        color: "transparent"

        Label {
            id: versionText
            objectName: "versionText"
            anchors.centerIn: parent
            text: "Version " + VnEngine.appVersion()
            color: "white"
            font.pixelSize: UIStyle.fontSizeFooter
        }

        VnToolButton {
            id: advancedButton
            objectName: "advancedButton"
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.leftMargin: 16
            imageSource: "qrc:/resources/settings.svg"
            tooltipText: qsTr("Advanced Preferences")
            onClicked: stackView.push(Qt.resolvedUrl("AdvancedPreferencesScreen.qml"))
        }
    }
}
