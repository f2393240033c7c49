# Run at every build (cmake -P): when a file of a media table is missing from
# the Resources folder, its kind's stamp is removed, so that the generator
# runs again and remakes what is missing.
#   -DRESOURCES=<folder> -DWORK=<media work folder> -DASSETS=<assets folder>
foreach(kind sounds pictures)
  # One list element per line (the recipes' own semicolons are not separators).
  file(READ ${ASSETS}/${kind}.tsv text)
  string(REPLACE ";" "," text "${text}")
  string(REPLACE "\n" ";" rows "${text}")
  foreach(row IN LISTS rows)
    if(row MATCHES "^#" OR row STREQUAL "")
      continue()
    endif()
    string(REGEX MATCH "^[^\t]+" name "${row}")
    if(NOT EXISTS "${RESOURCES}/${name}")
      message(STATUS "Media: ${name} is missing; the ${kind} will be made again")
      file(REMOVE ${WORK}/${kind}.stamp)
      break()
    endif()
  endforeach()
endforeach()
