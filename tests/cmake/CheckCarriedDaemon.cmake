# The carried daemon's cache option: a daemon given with -D survives a second configure, the
# configure output names the carried daemon, and a release build without a real daemon file
# does not configure.
#   SOURCE_DIR  the project's top folder;  WORK_DIR  a scratch folder
cmake_minimum_required(VERSION 3.21)
set(project "${SOURCE_DIR}/tests/cmake/carried")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(real "${WORK_DIR}/real-tarvo.exe")
file(WRITE "${real}" "a real daemon")

set(failures "")
# configure(<build> <expect: ok|fail> <output regex> [-D...])
function(configure build expect pattern)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -S "${project}" -B "${WORK_DIR}/${build}"
                "-DBREVANE_SOURCE_DIR=${SOURCE_DIR}" ${ARGN}
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(all "${out}${err}")
    if(expect STREQUAL "ok" AND NOT result EQUAL 0)
        list(APPEND failures "${build} ${ARGN}: configure failed:\n${all}")
    elseif(expect STREQUAL "fail" AND result EQUAL 0)
        list(APPEND failures "${build} ${ARGN}: configure succeeded, expected a failure")
    elseif(NOT all MATCHES "${pattern}")
        list(APPEND failures "${build} ${ARGN}: output lacks \"${pattern}\":\n${all}")
    endif()
    set(failures "${failures}" PARENT_SCOPE)
endfunction()

function(expect_chosen build file standin)
    file(READ "${WORK_DIR}/${build}/chosen.txt" chosen)
    if(NOT chosen STREQUAL "${file}|${standin}")
        list(APPEND failures "${build}: carries \"${chosen}\", expected \"${file}|${standin}\"")
    endif()
    set(failures "${failures}" PARENT_SCOPE)
endfunction()

# Without a daemon file the stand-in is carried, and the output says so.
configure(standin ok "Carried daemon: the stand-in daemon built here")
expect_chosen(standin "${WORK_DIR}/standin/carried/tarvo.exe" TRUE)

# A daemon given once stays carried through a second configure without -D.
configure(supplied ok "Carried daemon: ${real}" "-DBREVANE_TARVO_CARRIED=${real}")
configure(supplied ok "Carried daemon: ${real}")
expect_chosen(supplied "${real}" FALSE)

# A build folder of an earlier version held the stand-in's path as an internal value: that is
# no supplied daemon.
configure(old ok "Carried daemon: the stand-in daemon built here"
          "-DBREVANE_TARVO_CARRIED:INTERNAL=${WORK_DIR}/old/carried/tarvo.exe")
expect_chosen(old "${WORK_DIR}/old/carried/tarvo.exe" TRUE)

# A named file that does not exist never configures.
configure(missing fail "no such file" "-DBREVANE_TARVO_CARRIED=${WORK_DIR}/absent.exe")

# A release needs the real daemon: not the stand-in, not nothing.
configure(release_none fail "BREVANE_RELEASE is on" -DBREVANE_RELEASE=ON)
configure(release_standin fail "names the stand-in" -DBREVANE_RELEASE=ON
          "-DBREVANE_TARVO_CARRIED=${WORK_DIR}/release_standin/carried/tarvo.exe")
configure(release ok "Carried daemon: ${real}" -DBREVANE_RELEASE=ON
          "-DBREVANE_TARVO_CARRIED=${real}")
expect_chosen(release "${real}" FALSE)
# Switching the release option on later in a stand-in build folder fails as well.
configure(standin fail "BREVANE_RELEASE is on" -DBREVANE_RELEASE=ON)

if(failures)
    string(REPLACE ";" "\n" text "${failures}")
    message(FATAL_ERROR "${text}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
