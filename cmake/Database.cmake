# The score database beside the executable, made from scores/schema.sql only
# when no file of that name exists: a rebuild never replaces a database that
# holds scores.
#
# Included by the top CMakeLists it adds the target; run as a script
#   cmake -DSQLITE3=... -DSCHEMA=... -DDATABASE=... -P Database.cmake
# it makes DATABASE from SCHEMA when DATABASE does not exist. The file is
# built under a temporary name and then moved in place, so an interrupted
# build leaves no half-made database.

if(CMAKE_SCRIPT_MODE_FILE)
  if(EXISTS "${DATABASE}")
    return()
  endif()
  get_filename_component(folder "${DATABASE}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  set(partial "${DATABASE}.partial")
  file(REMOVE "${partial}")
  execute_process(
    COMMAND "${SQLITE3}" -bail "${partial}"
    INPUT_FILE "${SCHEMA}"
    RESULT_VARIABLE result
    ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    file(REMOVE "${partial}")
    message(FATAL_ERROR "Could not make ${DATABASE} from ${SCHEMA}: ${errors}")
  endif()
  # NO_REPLACE: a file made meanwhile by another build stays as it is. (It
  # may leave the temporary name behind as a second link: removed below.)
  file(RENAME "${partial}" "${DATABASE}" NO_REPLACE RESULT moved)
  file(REMOVE "${partial}")
  if(moved EQUAL 0)
    message(STATUS "Made ${DATABASE}")
  endif()
  return()
endif()

find_program(SQLITE3_EXECUTABLE sqlite3 REQUIRED)

add_custom_target(lexidash_database ALL
  COMMAND ${CMAKE_COMMAND}
    -DSQLITE3=${SQLITE3_EXECUTABLE}
    -DSCHEMA=${CMAKE_SOURCE_DIR}/scores/schema.sql
    -DDATABASE=${LEXIDASH_BIN}/dblx.sqlite
    -P ${CMAKE_CURRENT_LIST_FILE}
  COMMENT "Score database dblx.sqlite (made only when missing)"
  VERBATIM)
add_dependencies(lexidash lexidash_database)
