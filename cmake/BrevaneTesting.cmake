# brevane_add_test(NAME COMMAND <cmd...> [LABELS <l...>] [ENVIRONMENT <k=v...>] [TIMEOUT s])
# Each test runs in fresh per-user folders on the offscreen platform.
function(brevane_add_test name)
    cmake_parse_arguments(T "" "TIMEOUT" "COMMAND;LABELS;ENVIRONMENT" ${ARGN})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    add_test(NAME ${name}
             COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/isolated.sh ${T_COMMAND})
    set_tests_properties(${name} PROPERTIES
        LABELS "${T_LABELS}"
        TIMEOUT ${T_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;${T_ENVIRONMENT}")
endfunction()
