# Script half of brevane_discover_qtests: writes CTEST_FILE from "EXECUTABLE -functions".
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND "${EXECUTABLE}" -functions
    OUTPUT_VARIABLE output
    RESULT_VARIABLE result
    TIMEOUT 60)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${EXECUTABLE} -functions failed (${result}):\n${output}")
endif()

string(REPLACE ";" "\\;" environment "${ENVIRONMENT}")
set(content "")
string(REPLACE "\n" ";" lines "${output}")
foreach(line IN LISTS lines)
    if(line MATCHES "^([A-Za-z_][A-Za-z0-9_]*)\\(\\)$")
        set(function "${CMAKE_MATCH_1}")
        set(name "${PREFIX}_${function}")
        string(APPEND content
            "add_test(${name} bash \"${ISOLATED}\" \"${EXECUTABLE}\" ${function})\n"
            "set_tests_properties(${name} PROPERTIES LABELS \"${LABELS}\" TIMEOUT ${TIMEOUT} "
            "ENVIRONMENT \"${environment}\")\n")
    endif()
endforeach()
if(content STREQUAL "")
    message(FATAL_ERROR "${EXECUTABLE} -functions listed no test function")
endif()
file(WRITE "${CTEST_FILE}" "${content}")
