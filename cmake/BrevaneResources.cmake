# The interface and its data live inside the executable as Qt resources, built once as two
# static libraries that the utility, the tests and the benchmarks link:
#
#   brevane_qml   the QML module "brevane": its documents compiled ahead of time, its qmldir
#                 files; the tooling copy (qmldir, qmltypes) is in <build>/qml/brevane
#   brevane_data  images, font and icon under /resources/, the translations under
#                 /translations/ and the carried daemon under /tarvo/windows/
#
# brevane_add_resources(<target>) links both, brevane_add_data_resources(<target>) the second.
# New documents and files go into the lists below.

set(BREVANE_QML_SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/../qt/qml/brevane")
get_filename_component(BREVANE_QML_SOURCE_DIR "${BREVANE_QML_SOURCE_DIR}" ABSOLUTE)
get_filename_component(BREVANE_RESOURCE_SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/../resources" ABSOLUTE)
get_filename_component(BREVANE_TRANSLATION_SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/../translations"
                       ABSOLUTE)

# QML documents of the module, relative to qt/qml/brevane. Only files that exist are listed: a
# qmldir entry without its document would break the import of the whole module.
set(BREVANE_QML_DOCUMENTS
    Main.qml
    screens/components/VnButton.qml
    screens/components/VnComboBox.qml
    screens/components/VnMenu.qml
    screens/components/VnMenuItem.qml
    screens/components/VnMessage.qml
    screens/components/VnTextField.qml
    screens/components/VnToolButton.qml
    screens/components/VnSwitch.qml
    screens/components/UIStyle.qml
    screens/AdvancedPreferencesScreen.qml
    screens/ConfigureDnsScreen.qml
    screens/InitializingScreen.qml
    screens/PreferencesScreen.qml
    screens/RestoreDnsScreen.qml
    screens/LogViewerScreen.qml
)
# Documents of the module that are no types of it: loaded by URL from the documents beside them,
# compiled ahead all the same.
set(BREVANE_QML_UNLISTED_DOCUMENTS
    MainTray.qml
)
# Documents with one form per Qt version, relative to qt/qml/brevane/compat/<form>/; each lands
# under its path here, so users never see which form was built.
set(BREVANE_QML_VERSIONED_DOCUMENTS
    screens/components/VnSettings.qml
    screens/components/VnBackgroundMask.qml
)
# QtCore's Settings and QtQuick.Effects' MultiEffect exist from Qt 6.5 on; before that the settings
# come from Qt.labs.settings and the mask is a shader effect of our own, its shader baked here (the
# form for every graphics API) so that nothing compiles shaders at run time. Finding the QML
# modules here lets a deployment (windeployqt, a static build) carry them.
if(Qt6_VERSION VERSION_LESS 6.5)
    set(BREVANE_QML_COMPAT_FORM qt6.4)
    find_package(Qt6 REQUIRED COMPONENTS LabsSettings ShaderTools)
    set(BREVANE_QML_SHADERS shaders/backgroundmask.frag)
else()
    set(BREVANE_QML_COMPAT_FORM qt6.5)
    find_package(Qt6 REQUIRED COMPONENTS QmlCore)
    # QtQuick.Effects is an internal module of Qt's own; without its package a deployment has to
    # be told to carry it.
    find_package(Qt6 QUIET COMPONENTS QuickEffectsPrivate)
    if(NOT TARGET Qt6::QuickEffectsPrivate)
        message(WARNING "Qt's QtQuick.Effects module (QuickEffectsPrivate) was not found: deploy "
                        "QtQuick/Effects with the utility, its window background needs it")
    endif()
endif()
set(BREVANE_QML_SINGLETONS
    screens/components/UIStyle.qml
)
# Hand-written qmldir files of the subfolders (the module's own qmldir is generated).
set(BREVANE_QML_DIRECTORY_FILES
    screens/qmldir
    screens/components/qmldir
)

# Files under /resources/, relative to resources/.
set(BREVANE_RESOURCE_FILES
    key.svg
    minimizeapp.svg
    spinner.png
    closeapp.svg
    vn_notconfigured_dark.svg
    vn_notconfigured_light.svg
    vn_configured_dark.svg
    vn_configured_light.svg
    logo.svg
    bg.png
    plus_jakarta_sans.ttf
    backarrow.svg
    dropdown.svg
    settings.svg
    help.svg
    success.svg
    menu.svg
    installhint.svg
    device.svg
)
set(BREVANE_ICON_FILE windows/brevane.ico)

# Language tags with a translation file; English carries no translations but still ships a file.
set(BREVANE_LANGUAGE_TAGS
    ar cs de en es fa fr hi id it ja ko pl pt ru tr uk vi zh-CN zh-TW)

set(BREVANE_TS_FILES "")
foreach(tag IN LISTS BREVANE_LANGUAGE_TAGS)
    list(APPEND BREVANE_TS_FILES "${BREVANE_TRANSLATION_SOURCE_DIR}/brevane_utility_${tag}.ts")
endforeach()

# The .qm files are compiled once per build tree (lrelease only; lupdate is a developer step) and
# shared by every executable that embeds them.
function(_brevane_define_translations)
    if(TARGET brevane_translations)
        return()
    endif()
    set(qm_dir "${CMAKE_BINARY_DIR}/brevane_translations")
    set(qm_files "")
    foreach(tag IN LISTS BREVANE_LANGUAGE_TAGS)
        set(ts "${BREVANE_TRANSLATION_SOURCE_DIR}/brevane_utility_${tag}.ts")
        set(qm "${qm_dir}/brevane_utility_${tag}.qm")
        add_custom_command(
            OUTPUT "${qm}"
            COMMAND ${CMAKE_COMMAND} -E make_directory "${qm_dir}"
            COMMAND Qt6::lrelease -silent "${ts}" -qm "${qm}"
            DEPENDS "${ts}" Qt6::lrelease
            COMMENT "Compiling translation brevane_utility_${tag}.qm"
            VERBATIM)
        list(APPEND qm_files "${qm}")
    endforeach()
    add_custom_target(brevane_translations DEPENDS ${qm_files})
    set_property(GLOBAL PROPERTY BREVANE_QM_DIR "${qm_dir}")
    set_property(GLOBAL PROPERTY BREVANE_QM_FILES "${qm_files}")

    # Developer step: refresh the .ts files from the sources (lupdate keeps existing translations).
    if(NOT TARGET update_translations)
        add_custom_target(update_translations
            COMMAND Qt6::lupdate -locations none -no-ui-lines
                    "${CMAKE_SOURCE_DIR}/src" "${CMAKE_SOURCE_DIR}/qt"
                    -ts ${BREVANE_TS_FILES}
            WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}"
            COMMENT "Updating the translation sources from src/ and qt/"
            VERBATIM)
    endif()
endfunction()

# The web pages that the screens open, on the hosts of the build's cache values, as a JavaScript
# library beside the screens ("screens/webpages.js"). The hosts end up inside script strings, so
# only host names (with an optional port) are accepted.
set(_BREVANE_CMAKE_DIR "${CMAKE_CURRENT_LIST_DIR}")
function(_brevane_generate_web_pages out_var)
    foreach(var BREVANE_DOCS_HOST BREVANE_WEB_HOST)
        if(NOT "${${var}}" MATCHES "^[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?(:[0-9]+)?$")
            message(FATAL_ERROR "${var} must be a host name, optionally with a port: '${${var}}'")
        endif()
    endforeach()
    set(out "${CMAKE_BINARY_DIR}/brevane_generated/screens/webpages.js")
    configure_file("${_BREVANE_CMAKE_DIR}/webpages.js.in" "${out}" @ONLY)
    set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

# The static libraries; called once, from the top-level CMakeLists.txt.
function(brevane_define_resource_libraries)
    _brevane_define_translations()

    # ---- brevane_data
    qt_add_library(brevane_data STATIC)
    set(files "")
    foreach(f IN LISTS BREVANE_RESOURCE_FILES)
        list(APPEND files "${BREVANE_RESOURCE_SOURCE_DIR}/${f}")
    endforeach()
    qt_add_resources(brevane_data brevane_images
        PREFIX /resources
        BASE "${BREVANE_RESOURCE_SOURCE_DIR}"
        FILES ${files})
    qt_add_resources(brevane_data brevane_icon
        PREFIX /resources
        BASE "${BREVANE_RESOURCE_SOURCE_DIR}"
        FILES "${BREVANE_RESOURCE_SOURCE_DIR}/${BREVANE_ICON_FILE}")

    get_property(qm_dir GLOBAL PROPERTY BREVANE_QM_DIR)
    get_property(qm_files GLOBAL PROPERTY BREVANE_QM_FILES)
    set_source_files_properties(${qm_files} PROPERTIES GENERATED TRUE)
    # A static library's resources are compiled in object libraries of their own (OUTPUT_TARGETS):
    # those, not the library, run rcc and so wait for the generated files. Ninja finds the rule
    # of a generated file anywhere in the tree; Makefiles only through these target dependencies.
    qt_add_resources(brevane_data brevane_translations_qrc
        PREFIX /translations
        BASE "${qm_dir}"
        FILES ${qm_files}
        OUTPUT_TARGETS translation_targets)
    foreach(t IN LISTS translation_targets ITEMS brevane_data)
        add_dependencies(${t} brevane_translations)
    endforeach()

    # The daemon's executable: the file that BREVANE_TARVO_CARRIED names, or the stand-in built
    # in standins/daemon (see tarvo/windows).
    set_source_files_properties("${BREVANE_TARVO_CARRIED_FILE}" PROPERTIES
        QT_RESOURCE_ALIAS tarvo.exe)
    if(BREVANE_TARVO_CARRIED_IS_STANDIN)
        set_source_files_properties("${BREVANE_TARVO_CARRIED_FILE}" PROPERTIES GENERATED TRUE)
    endif()
    qt_add_resources(brevane_data brevane_tarvo
        PREFIX /tarvo/windows
        FILES "${BREVANE_TARVO_CARRIED_FILE}"
        OUTPUT_TARGETS tarvo_targets)
    if(BREVANE_TARVO_CARRIED_IS_STANDIN)
        # The signed copy is made in tarvo/windows, a directory of its own.
        foreach(t IN LISTS tarvo_targets ITEMS brevane_data)
            add_dependencies(${t} tarvo_carried)
        endforeach()
    endif()

    # ---- brevane_qml
    qt_add_library(brevane_qml STATIC)
    set(qml_files "")
    foreach(f IN LISTS BREVANE_QML_DOCUMENTS)
        set(path "${BREVANE_QML_SOURCE_DIR}/${f}")
        set_source_files_properties("${path}" PROPERTIES QT_RESOURCE_ALIAS "${f}")
        list(APPEND qml_files "${path}")
    endforeach()
    foreach(f IN LISTS BREVANE_QML_UNLISTED_DOCUMENTS)
        set(path "${BREVANE_QML_SOURCE_DIR}/${f}")
        set_source_files_properties("${path}" PROPERTIES QT_RESOURCE_ALIAS "${f}"
            QT_QML_SKIP_QMLDIR_ENTRY TRUE)
        list(APPEND qml_files "${path}")
    endforeach()
    foreach(f IN LISTS BREVANE_QML_VERSIONED_DOCUMENTS)
        set(path "${BREVANE_QML_SOURCE_DIR}/compat/${BREVANE_QML_COMPAT_FORM}/${f}")
        set_source_files_properties("${path}" PROPERTIES QT_RESOURCE_ALIAS "${f}")
        list(APPEND qml_files "${path}")
    endforeach()
    foreach(f IN LISTS BREVANE_QML_SINGLETONS)
        set_source_files_properties("${BREVANE_QML_SOURCE_DIR}/${f}" PROPERTIES
            QT_QML_SINGLETON_TYPE TRUE)
    endforeach()
    _brevane_generate_web_pages(web_pages)
    set_source_files_properties("${web_pages}" PROPERTIES QT_RESOURCE_ALIAS "screens/webpages.js")
    list(APPEND qml_files "${web_pages}")
    set(dir_files "")
    foreach(f IN LISTS BREVANE_QML_DIRECTORY_FILES)
        set(path "${BREVANE_QML_SOURCE_DIR}/${f}")
        set_source_files_properties("${path}" PROPERTIES QT_RESOURCE_ALIAS "${f}")
        list(APPEND dir_files "${path}")
    endforeach()

    # The subfolders keep their hand-written qmldir files; from 6.8 on Qt would generate its own.
    if(COMMAND qt_policy AND Qt6_VERSION VERSION_GREATER_EQUAL 6.8)
        qt_policy(SET QTP0004 OLD)
    endif()

    qt_add_qml_module(brevane_qml
        URI brevane
        VERSION 254.254
        RESOURCE_PREFIX /qt/qml
        NO_PLUGIN
        OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/qml/brevane"
        TYPEINFO brevane.qmltypes
        QML_FILES ${qml_files}
        RESOURCES ${dir_files})
    target_link_libraries(brevane_qml PUBLIC Qt6::Qml Qt6::Quick)
    if(BREVANE_QML_SHADERS)
        # Each lands as <file>.qsb beside the documents, e.g. /qt/qml/brevane/shaders/x.frag.qsb.
        set(compat_dir "${BREVANE_QML_SOURCE_DIR}/compat/${BREVANE_QML_COMPAT_FORM}")
        list(TRANSFORM BREVANE_QML_SHADERS PREPEND "${compat_dir}/" OUTPUT_VARIABLE shader_files)
        qt_add_shaders(brevane_qml brevane_shaders
            PREFIX /qt/qml/brevane
            BASE "${compat_dir}"
            FILES ${shader_files}
            OUTPUT_TARGETS shader_targets)
    endif()

    # The module's registration (qmlRegisterModule at static initialisation) sits in an object
    # file of the library that nothing refers to, so a linker would leave it out. Every target
    # that links the library compiles this reference to it.
    set(keep "${CMAKE_BINARY_DIR}/brevane_qml_keep_registration.cpp")
    file(WRITE "${keep}.in"
        "// Generated: keeps the QML module \"brevane\" registered in this executable.\n"
        "void qml_register_types_brevane();\n"
        "[[maybe_unused]] static void (*volatile const brevaneQmlRegistration)() =\n"
        "        &qml_register_types_brevane;\n")
    configure_file("${keep}.in" "${keep}" COPYONLY)
    target_sources(brevane_qml INTERFACE "${keep}")
endfunction()

function(brevane_add_data_resources target)
    target_link_libraries(${target} PRIVATE brevane_data)
endfunction()

function(brevane_add_resources target)
    target_link_libraries(${target} PRIVATE brevane_qml brevane_data)
endfunction()
