# Cross-compiles the Windows programs with Debian's mingw-w64 (posix thread model).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Test programs run under Wine, through a launcher that starts again only a program that Wine
# never started; the test scripts prepare Wine's prefix and display.
find_program(WINE_PROGRAM NAMES wine wine64 REQUIRED)
get_filename_component(BET_WINE_LAUNCHER ${CMAKE_CURRENT_LIST_DIR}/../tests/wine/launch.sh ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${BET_WINE_LAUNCHER} ${WINE_PROGRAM})
