import QtQuick
import QtQuick.Effects

// Cuts a layer to the alpha of maskSource; the other mask settings keep their defaults.
MultiEffect {
    maskEnabled: true
}
