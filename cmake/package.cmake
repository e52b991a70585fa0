# The one archive a Windows player downloads: the four programs and a readme, nothing to
# install. `cmake --build <build> --target package` makes <build>/BetQuery-<version>-win64.zip.
if(NOT WIN32)
    return()
endif()

install(TARGETS Quorvane Velmarin Dranwick Ostrelle RUNTIME DESTINATION .)

# Notepad on every Windows reads a UTF-8 text with a byte-order mark and CRLF line ends.
file(READ ${PROJECT_SOURCE_DIR}/res/common/readme-windows.txt readme)
string(ASCII 239 187 191 utf8_bom)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/package/readme.txt CONTENT "${utf8_bom}${readme}"
     @ONLY NEWLINE_STYLE WIN32)
install(FILES ${CMAKE_BINARY_DIR}/package/readme.txt DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME BetQuery)
# CPack's defaults would drop the fourth version number and call a MinGW build win32.
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_SYSTEM_NAME win64)
set(CPACK_STRIP_FILES ON)
include(CPack)
