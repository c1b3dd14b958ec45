# Cross build for 64-bit Windows with mingw-w64 on Debian; the test programs run under Wine.
#   cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(BREVANE_MINGW_TRIPLE x86_64-w64-mingw32)

# The -posix variants: the default win32-threads runtime has no std::mutex or std::thread.
find_program(CMAKE_C_COMPILER NAMES ${BREVANE_MINGW_TRIPLE}-gcc-posix REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${BREVANE_MINGW_TRIPLE}-g++-posix REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${BREVANE_MINGW_TRIPLE}-windres REQUIRED)
find_program(CMAKE_AR NAMES ${BREVANE_MINGW_TRIPLE}-gcc-ar-posix ${BREVANE_MINGW_TRIPLE}-ar)
find_program(CMAKE_RANLIB NAMES ${BREVANE_MINGW_TRIPLE}-gcc-ranlib-posix ${BREVANE_MINGW_TRIPLE}-ranlib)

set(CMAKE_FIND_ROOT_PATH /usr/${BREVANE_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Debian's /usr/bin/wine picks the 64-bit loader when no 32-bit Wine is installed.
find_program(BREVANE_WINE NAMES wine wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(BREVANE_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${BREVANE_WINE})
endif()

# Fully static executables: no libgcc, libstdc++ or winpthread DLLs to find at run time.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")
