# Which daemon executable the utility carries as :/tarvo/windows/tarvo.exe.
#
#   BREVANE_TARVO_CARRIED  (FILEPATH) the real daemon's file; empty: the stand-in daemon built in
#                          standins/daemon, signed in tarvo/windows, is carried
#   BREVANE_RELEASE        (BOOL) a release build: configuring fails unless BREVANE_TARVO_CARRIED
#                          names an existing file other than the stand-in
#
# brevane_choose_carried_daemon(<stand-in file>) sets, in the caller's scope,
# BREVANE_TARVO_CARRIED_FILE (the file to carry) and BREVANE_TARVO_CARRIED_IS_STANDIN, and says
# in the configure output which daemon is carried.

option(BREVANE_RELEASE "Release build: a real daemon file (BREVANE_TARVO_CARRIED) is required" OFF)

# Build folders of earlier versions kept this as an internal value holding the stand-in's path;
# that value must not pass for a supplied daemon.
get_property(_brevane_carried_type CACHE BREVANE_TARVO_CARRIED PROPERTY TYPE)
if(_brevane_carried_type STREQUAL "INTERNAL")
    unset(BREVANE_TARVO_CARRIED CACHE)
endif()
set(BREVANE_TARVO_CARRIED "" CACHE FILEPATH
    "Daemon executable to carry as tarvo.exe; empty: the stand-in daemon built here")

function(brevane_choose_carried_daemon standin_file)
    set(file "${BREVANE_TARVO_CARRIED}")
    if(file STREQUAL "")
        if(BREVANE_RELEASE)
            message(FATAL_ERROR "BREVANE_RELEASE is on but BREVANE_TARVO_CARRIED names no daemon "
                                "file: a release carries the real, signed tarvo.exe")
        endif()
        message(STATUS "Carried daemon: the stand-in daemon built here (${standin_file})")
        set(BREVANE_TARVO_CARRIED_FILE "${standin_file}" PARENT_SCOPE)
        set(BREVANE_TARVO_CARRIED_IS_STANDIN TRUE PARENT_SCOPE)
        return()
    endif()

    get_filename_component(file "${file}" ABSOLUTE)
    get_filename_component(standin "${standin_file}" ABSOLUTE)
    if(BREVANE_RELEASE AND file STREQUAL standin)
        message(FATAL_ERROR "BREVANE_RELEASE is on but BREVANE_TARVO_CARRIED names the stand-in "
                            "daemon: ${file}")
    endif()
    if(NOT EXISTS "${file}" OR IS_DIRECTORY "${file}")
        message(FATAL_ERROR "BREVANE_TARVO_CARRIED: no such file: ${file}")
    endif()
    message(STATUS "Carried daemon: ${file}")
    set(BREVANE_TARVO_CARRIED_FILE "${file}" PARENT_SCOPE)
    set(BREVANE_TARVO_CARRIED_IS_STANDIN FALSE PARENT_SCOPE)
endfunction()
