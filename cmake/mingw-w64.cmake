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

# Test programs run under Wine, on the display and prefix the test was given, through a
# launcher that starts again only a program that Wine never started; the test scripts prepare
# Wine's prefixes and displays.
find_program(WINE_PROGRAM NAMES wine wine64 REQUIRED)
get_filename_component(BET_WINE_DIR ${CMAKE_CURRENT_LIST_DIR}/../tests/wine ABSOLUTE)
set(BET_ON_DISPLAY ${BET_WINE_DIR}/on_display.sh)
set(CMAKE_CROSSCOMPILING_EMULATOR ${BET_ON_DISPLAY} ${BET_WINE_DIR}/launch.sh ${WINE_PROGRAM})
