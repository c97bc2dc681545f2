# The release as the changelog tells it: the project's version must head it,
# and its first entry gives the date the metadata and the manual page carry.
# Reads ${changelog}; sets CUBANGO_RELEASE_DATE (2026-12-18) and
# CUBANGO_RELEASE_MONTH (December 2026).
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
file(READ ${changelog} changelog_text)
if(NOT changelog_text MATCHES "^cubango \\(${PROJECT_VERSION}\\)")
  message(FATAL_ERROR "packaging/changelog does not begin with an entry for ${PROJECT_VERSION}")
endif()
string(REGEX MATCH "\n -- [^\n]*  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) "
       trailer "${changelog_text}")
if(NOT trailer)
  message(FATAL_ERROR "packaging/changelog: the first entry has no dated trailer line")
endif()
set(day ${CMAKE_MATCH_1})
set(month_abbrev ${CMAKE_MATCH_2})
set(year ${CMAKE_MATCH_3})
set(month_names January February March April May June July August September October November
                December)
list(TRANSFORM month_names REPLACE "^(...).*" "\\1" OUTPUT_VARIABLE month_abbrevs)
list(FIND month_abbrevs ${month_abbrev} month_index)
if(month_index LESS 0)
  message(FATAL_ERROR "packaging/changelog: unknown month ${month_abbrev}")
endif()
list(GET month_names ${month_index} month_name)
math(EXPR iso_date "${year} * 10000 + (${month_index} + 1) * 100 + ${day}")
string(REGEX REPLACE "^(....)(..)(..)$" "\\1-\\2-\\3" CUBANGO_RELEASE_DATE ${iso_date})
set(CUBANGO_RELEASE_MONTH "${month_name} ${year}")
