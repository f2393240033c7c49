# The media: 371 recordings and 300 pictures, made at build time from the
# tables in assets/ by the generators in tools/, into ${LEXIDASH_RESOURCES}.
#
# Each kind has a stamp file that depends on its table and its generator, so
# a build without changes runs neither generator. When a generator does run,
# it remakes only the files whose row or tools changed, and any file that is
# missing (it keeps a manifest in ${LEXIDASH_MEDIA_WORK}).

find_package(Qt6 REQUIRED COMPONENTS Gui Svg Xml)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(LEXIDASH_ICONS ${CMAKE_SOURCE_DIR}/build/npm/node_modules/@iconify-json/noto/icons.json
    CACHE FILEPATH "The Noto emoji icon set (npm @iconify-json/noto), installed by scripts/install-deps")
set(LEXIDASH_MEDIA_WORK ${CMAKE_BINARY_DIR}/media)

# The picture tool.
add_executable(lexidash_pictures
  tools/picturetool/main.cpp
  tools/picturetool/Emoji.cpp tools/picturetool/Emoji.h
  tools/picturetool/Recipe.cpp tools/picturetool/Recipe.h)
target_link_libraries(lexidash_pictures PRIVATE Qt6::Gui Qt6::Svg Qt6::Xml)
target_compile_options(lexidash_pictures PRIVATE -Wall -Wextra)
set_target_properties(lexidash_pictures PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

add_custom_command(
  OUTPUT ${LEXIDASH_MEDIA_WORK}/pictures.stamp
  COMMAND ${CMAKE_COMMAND} -E make_directory ${LEXIDASH_RESOURCES} ${LEXIDASH_MEDIA_WORK}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:lexidash_pictures>
          --table ${CMAKE_SOURCE_DIR}/assets/pictures.tsv
          --icons ${LEXIDASH_ICONS}
          --out ${LEXIDASH_RESOURCES}
          --work ${LEXIDASH_MEDIA_WORK}
  COMMAND ${CMAKE_COMMAND} -E touch ${LEXIDASH_MEDIA_WORK}/pictures.stamp
  DEPENDS lexidash_pictures ${CMAKE_SOURCE_DIR}/assets/pictures.tsv ${LEXIDASH_ICONS}
  COMMENT "Drawing the pictures"
  VERBATIM)

add_custom_command(
  OUTPUT ${LEXIDASH_MEDIA_WORK}/sounds.stamp
  COMMAND ${CMAKE_COMMAND} -E make_directory ${LEXIDASH_RESOURCES} ${LEXIDASH_MEDIA_WORK}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/make-sounds
          --table ${CMAKE_SOURCE_DIR}/assets/sounds.tsv
          --out ${LEXIDASH_RESOURCES}
          --work ${LEXIDASH_MEDIA_WORK}
  COMMAND ${CMAKE_COMMAND} -E touch ${LEXIDASH_MEDIA_WORK}/sounds.stamp
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/make-sounds ${CMAKE_SOURCE_DIR}/assets/sounds.tsv
  COMMENT "Recording the sounds"
  VERBATIM)

# A file removed from Resources by hand is made again at the next build.
add_custom_target(media-check
  COMMAND ${CMAKE_COMMAND} -DRESOURCES=${LEXIDASH_RESOURCES} -DWORK=${LEXIDASH_MEDIA_WORK}
          -DASSETS=${CMAKE_SOURCE_DIR}/assets -P ${CMAKE_SOURCE_DIR}/cmake/CheckMedia.cmake
  VERBATIM)

add_custom_target(media ALL
  DEPENDS ${LEXIDASH_MEDIA_WORK}/pictures.stamp ${LEXIDASH_MEDIA_WORK}/sounds.stamp)
add_dependencies(media media-check)

# `cmake --build build --target contact-sheet` (or tools/contact-sheet):
# all pictures in one labelled grid, build/contact-sheet.png.
add_custom_target(contact-sheet
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:lexidash_pictures>
          --contact-sheet ${CMAKE_BINARY_DIR}/contact-sheet.png
          --table ${CMAKE_SOURCE_DIR}/assets/pictures.tsv
          --out ${LEXIDASH_RESOURCES}
  COMMENT "Writing ${CMAKE_BINARY_DIR}/contact-sheet.png"
  VERBATIM)
add_dependencies(contact-sheet media)
