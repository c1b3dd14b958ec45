import QtQuick
import Qt5Compat.GraphicalEffects

// Cuts a layer to the alpha of maskSource (QtQuick.Effects has no MultiEffect before 6.5).
OpacityMask {
}
