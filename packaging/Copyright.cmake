# The copyright file in Debian's machine-readable form, from LICENSE: writes
# ${gen}/copyright.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
if(NOT license MATCHES "\nCopyright \\(c\\) ([^\n]+)\n+(.*[^\n])\n*$")
  message(FATAL_ERROR "LICENSE: no copyright line followed by the licence text")
endif()
set(CUBANGO_COPYRIGHT ${CMAKE_MATCH_1})
string(REPLACE "\n" "\n " text " ${CMAKE_MATCH_2}")
string(REPLACE "\n \n" "\n .\n" CUBANGO_LICENSE_TEXT "${text}")
configure_file(copyright.in ${gen}/copyright @ONLY)
