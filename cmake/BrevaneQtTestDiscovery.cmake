# brevane_discover_qtests(<target> PREFIX <p> [LABELS <l...>] [TIMEOUT s] [ENVIRONMENT <k=v...>])
#
# One ctest entry "<p>_<function>" per test function of a Qt Test executable, each run through
# scripts/isolated.sh like brevane_add_test. The functions are asked from the executable itself
# ("-functions") after every build, so a new test function gets its entry without a list to keep.
function(brevane_discover_qtests target)
    cmake_parse_arguments(D "" "PREFIX;TIMEOUT" "LABELS;ENVIRONMENT" ${ARGN})
    if(NOT D_TIMEOUT)
        set(D_TIMEOUT 300)
    endif()
    set(ctest_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_tests.cmake")
    set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake")
    set(environment "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;${D_ENVIRONMENT}")

    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND}
                -D "EXECUTABLE=$<TARGET_FILE:${target}>"
                -D "CTEST_FILE=${ctest_file}"
                -D "PREFIX=${D_PREFIX}"
                -D "LABELS=${D_LABELS}"
                -D "TIMEOUT=${D_TIMEOUT}"
                -D "ENVIRONMENT=${environment}"
                -D "ISOLATED=${CMAKE_SOURCE_DIR}/scripts/isolated.sh"
                -P "${CMAKE_SOURCE_DIR}/cmake/BrevaneQtTestDiscoveryRun.cmake"
        BYPRODUCTS "${ctest_file}"
        COMMENT "Listing the test functions of ${target}"
        VERBATIM)

    file(WRITE "${include_file}"
        "if(EXISTS \"${ctest_file}\")\n"
        "    include(\"${ctest_file}\")\n"
        "else()\n"
        "    add_test(${D_PREFIX}_NOT_BUILT \"${CMAKE_COMMAND}\" -E false)\n"
        "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
