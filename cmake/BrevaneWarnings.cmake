# Compiler warnings for the project's own code (not for Qt's generated sources, which
# brevane_own_code leaves alone where they would trip over them).
#
#   BREVANE_WERROR  warnings are errors (scripts/test.sh, that is CI, turns it on)

option(BREVANE_WERROR "Treat compiler warnings in the project's own code as errors" OFF)

if(MSVC)
    set(BREVANE_WARNING_FLAGS /W4)
    set(BREVANE_WERROR_FLAG /WX)
else()
    set(BREVANE_WARNING_FLAGS -Wall -Wextra -Wshadow)
    set(BREVANE_WERROR_FLAG -Werror)
endif()

# brevane_own_code(<target>...): the warning flags (and -Werror when asked) for these targets.
function(brevane_own_code)
    foreach(target IN LISTS ARGN)
        target_compile_options(${target} PRIVATE ${BREVANE_WARNING_FLAGS})
        if(BREVANE_WERROR)
            target_compile_options(${target} PRIVATE ${BREVANE_WERROR_FLAG})
        endif()
    endforeach()
endfunction()
