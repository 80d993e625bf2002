# source_date_epoch(<variable> <changelog>)
#
# The one timestamp every archive member carries, as reproducible builds
# define it: SOURCE_DATE_EPOCH when the environment sets it, else the date of
# the newest entry of the Debian changelog, as dpkg-buildpackage derives it.
# Either way it comes from the source, not from the time of the build.
# Usable in a project and in a script (cmake -P) alike.
function(source_date_epoch variable changelog)
  # The changelog is a file the build depends on whether or not its date is
  # read: an edit configures again, and dpkg-buildpackage always sets
  # SOURCE_DATE_EPOCH, from the same changelog.
  if(NOT CMAKE_SCRIPT_MODE_FILE)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
  endif()
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(${variable} $ENV{SOURCE_DATE_EPOCH} PARENT_SCOPE)
    return()
  endif()
  # The first trailer line: " -- Name <address>  Fri, 18 Dec 2026 12:00:00 +0000"
  file(STRINGS "${changelog}" trailers REGEX "^ -- ")
  list(GET trailers 0 trailer)
  set(date_format "([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) ([-+])([0-9][0-9])([0-9][0-9])$")
  if(NOT trailer MATCHES "  [A-Z][a-z][a-z], ${date_format}")
    message(FATAL_ERROR "${changelog}: no date in its first trailer line: ${trailer}")
  endif()
  set(day ${CMAKE_MATCH_1})
  set(year ${CMAKE_MATCH_3})
  math(EXPR time_of_day "${CMAKE_MATCH_4} * 3600 + ${CMAKE_MATCH_5} * 60 + ${CMAKE_MATCH_6}")
  math(EXPR zone "${CMAKE_MATCH_7}(${CMAKE_MATCH_8} * 3600 + ${CMAKE_MATCH_9} * 60)")
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(FIND months ${CMAKE_MATCH_2} month)

  # Days from 1970-01-01 to the civil date, counting years from March so
  # that the leap day comes last (H. Hinnant's days_from_civil).
  if(month LESS 2)
    math(EXPR year "${year} - 1")
  endif()
  math(EXPR march_month "(${month} + 10) % 12")
  math(EXPR day_of_year "(153 * ${march_month} + 2) / 5 + ${day} - 1")
  math(EXPR year_of_era "${year} % 400")
  math(EXPR day_of_era "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
  math(EXPR days "${year} / 400 * 146097 + ${day_of_era} - 719468")
  math(EXPR epoch "${days} * 86400 + ${time_of_day} - ${zone}")
  set(${variable} ${epoch} PARENT_SCOPE)
endfunction()
