import QtQuick

// Cuts a layer to the alpha of maskSource (QtQuick.Effects has no MultiEffect before 6.5). The
// shader is baked at build time: Qt5Compat's OpacityMask would load Qt's run-time shader compiler
// at start-up.
ShaderEffect {
    // Set by the layer this is the effect of.
    property variant source
    property variant maskSource

    fragmentShader: "qrc:/qt/qml/brevane/shaders/backgroundmask.frag.qsb"
}
