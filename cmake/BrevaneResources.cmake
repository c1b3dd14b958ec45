# Adds the QML module "brevane" and the resource bundles to an executable.
function(brevane_add_resources target)
    qt_add_qml_module(${target}
        URI brevane
        VERSION 254.254
        RESOURCE_PREFIX /qt/qml
        NO_PLUGIN
        QML_FILES ${CMAKE_SOURCE_DIR}/qt/qml/brevane/Main.qml
    )
endfunction()
