# The interface and its data live inside the executable as Qt resources:
#
#   brevane_add_resources(<target>)       the QML module "brevane" (documents compiled ahead of time,
#                                         qmldir files) plus everything brevane_add_data_resources adds
#   brevane_add_data_resources(<target>)  images, font and icon under /resources/, the translations
#                                         under /translations/ and the carried daemon under
#                                         /tarvo/windows/
#
# Both are meant for the utility and for test executables alike. The QML module writes its tooling
# copy (qmldir, qmltypes) below the calling directory's binary folder, so at most one target per
# directory may call brevane_add_resources; executables in different folders never clash.

set(BREVANE_QML_SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/../qt/qml/brevane")
get_filename_component(BREVANE_QML_SOURCE_DIR "${BREVANE_QML_SOURCE_DIR}" ABSOLUTE)
get_filename_component(BREVANE_RESOURCE_SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/../resources" ABSOLUTE)
get_filename_component(BREVANE_TRANSLATION_SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/../translations"
                       ABSOLUTE)

# QML documents of the module, relative to qt/qml/brevane. Only files that exist are listed: a
# qmldir entry without its document would break the import of the whole module.
set(BREVANE_QML_DOCUMENTS
    Main.qml
    screens/components/UIStyle.qml
    screens/AdvancedPreferencesScreen.qml
    screens/ConfigureDnsScreen.qml
    screens/InitializingScreen.qml
    screens/PreferencesScreen.qml
    screens/RestoreDnsScreen.qml
    screens/LogViewerScreen.qml
)
# Documents with one form per Qt version, relative to qt/qml/brevane/compat/<form>/; each lands
# under its path here, so users never see which form was built.
set(BREVANE_QML_VERSIONED_DOCUMENTS
    screens/components/VnSettings.qml
    screens/components/VnBackgroundMask.qml
)
# QtCore's Settings and QtQuick.Effects' MultiEffect exist from Qt 6.5 on; before that the settings
# come from Qt.labs.settings and the mask from Qt5Compat. Finding the QML modules here lets a
# deployment (windeployqt, a static build) carry them.
if(Qt6_VERSION VERSION_LESS 6.5)
    set(BREVANE_QML_COMPAT_FORM qt6.4)
    find_package(Qt6 REQUIRED COMPONENTS LabsSettings Core5Compat)
else()
    set(BREVANE_QML_COMPAT_FORM qt6.5)
    find_package(Qt6 REQUIRED COMPONENTS QmlCore QuickEffectsPrivate)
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

function(brevane_add_data_resources target)
    _brevane_define_translations()

    set(files "")
    foreach(f IN LISTS BREVANE_RESOURCE_FILES)
        list(APPEND files "${BREVANE_RESOURCE_SOURCE_DIR}/${f}")
    endforeach()
    qt_add_resources(${target} ${target}_brevane_resources
        PREFIX /resources
        BASE "${BREVANE_RESOURCE_SOURCE_DIR}"
        FILES ${files})

    qt_add_resources(${target} ${target}_brevane_icon
        PREFIX /resources
        BASE "${BREVANE_RESOURCE_SOURCE_DIR}"
        FILES "${BREVANE_RESOURCE_SOURCE_DIR}/${BREVANE_ICON_FILE}")

    get_property(qm_dir GLOBAL PROPERTY BREVANE_QM_DIR)
    get_property(qm_files GLOBAL PROPERTY BREVANE_QM_FILES)
    set_source_files_properties(${qm_files} PROPERTIES GENERATED TRUE)
    qt_add_resources(${target} ${target}_brevane_translations
        PREFIX /translations
        BASE "${qm_dir}"
        FILES ${qm_files})
    add_dependencies(${target} brevane_translations)

    # The daemon's executable comes from tarvo/windows (built there, or supplied for a release).
    if(BREVANE_TARVO_CARRIED)
        set_source_files_properties("${BREVANE_TARVO_CARRIED}" PROPERTIES QT_RESOURCE_ALIAS tarvo.exe)
        if(TARGET tarvo_carried)
            set_source_files_properties("${BREVANE_TARVO_CARRIED}" PROPERTIES GENERATED TRUE)
            add_dependencies(${target} tarvo_carried)
        endif()
        qt_add_resources(${target} ${target}_brevane_tarvo
            PREFIX /tarvo/windows
            FILES "${BREVANE_TARVO_CARRIED}")
    else()
        message(STATUS "${target}: BREVANE_TARVO_CARRIED is empty, the daemon is not carried")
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

function(brevane_add_resources target)
    get_property(taken DIRECTORY PROPERTY BREVANE_QML_MODULE_TARGET)
    if(taken)
        message(FATAL_ERROR "brevane_add_resources(${target}): this directory already embeds the QML "
                            "module in ${taken}; use one target per directory")
    endif()
    set_property(DIRECTORY PROPERTY BREVANE_QML_MODULE_TARGET ${target})

    set(qml_files "")
    foreach(f IN LISTS BREVANE_QML_DOCUMENTS)
        set(path "${BREVANE_QML_SOURCE_DIR}/${f}")
        set_source_files_properties("${path}" PROPERTIES QT_RESOURCE_ALIAS "${f}")
        list(APPEND qml_files "${path}")
    endforeach()
    foreach(f IN LISTS BREVANE_QML_VERSIONED_DOCUMENTS)
        set(path "${BREVANE_QML_SOURCE_DIR}/compat/${BREVANE_QML_COMPAT_FORM}/${f}")
        set_source_files_properties("${path}" PROPERTIES QT_RESOURCE_ALIAS "${f}")
        list(APPEND qml_files "${path}")
    endforeach()
    foreach(f IN LISTS BREVANE_QML_SINGLETONS)
        set_source_files_properties("${BREVANE_QML_SOURCE_DIR}/${f}" PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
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

    qt_add_qml_module(${target}
        URI brevane
        VERSION 254.254
        RESOURCE_PREFIX /qt/qml
        NO_PLUGIN
        OUTPUT_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}/qml/brevane"
        TYPEINFO brevane.qmltypes
        QML_FILES ${qml_files}
        RESOURCES ${dir_files})

    brevane_add_data_resources(${target})
endfunction()
