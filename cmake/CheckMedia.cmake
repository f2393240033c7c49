# Run at every build (cmake -P): when a file of a media table is missing from
# the Resources folder (or the untrimmed recording that the sound generator
# keeps of a spoken row is missing from the work folder), its kind's stamp is
# removed, so that the generator runs again and remakes what is missing.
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
    set(missing "")
    if(NOT EXISTS "${RESOURCES}/${name}")
      set(missing "${name}")
    elseif(kind STREQUAL "sounds" AND row MATCHES "^[^\t]+[.]mp3\tspeech\t")
      string(REGEX REPLACE "\\.mp3$" ".wav" untrimmed "${name}")
      if(NOT EXISTS "${WORK}/untrimmed/${untrimmed}")
        set(missing "untrimmed/${untrimmed}")
      endif()
    endif()
    if(missing)
      message(STATUS "Media: ${missing} is missing; the ${kind} will be made again")
      file(REMOVE ${WORK}/${kind}.stamp)
      break()
    endif()
  endforeach()
endforeach()
