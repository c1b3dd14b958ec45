import QtQuick

// A screen that offers neither protocol function.
Rectangle {
    color: "transparent"
}
