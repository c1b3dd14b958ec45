import QtQuick

// A screen that offers both protocol functions, with answers and counts a test reads.
Rectangle {
    color: "transparent"
    property bool canExit: true
    property int exitQuestions: 0
    property int backClicks: 0

    function appCanExit() {
        ++exitQuestions
        return canExit
    }

    function backButtonClicked() {
        ++backClicks
    }
}
