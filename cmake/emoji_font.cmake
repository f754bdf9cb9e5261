# The emoji font cut down to the game's pictures (11 MB whole, about 150 KB cut), for the
# versions that bring their fonts along (the browser and Windows).
set(ZOO_EMOJI_FONT ${CMAKE_BINARY_DIR}/fonts/NotoColorEmoji.ttf)
file(GLOB_RECURSE zoo_art_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp
     ${PROJECT_SOURCE_DIR}/src/*.h)
add_custom_command(
  OUTPUT ${ZOO_EMOJI_FONT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/fonts
  # Debian's python, which has the fontTools package (python3-fonttools).
  COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/scripts/emoji_subset.py
          /usr/share/fonts/truetype/noto/NotoColorEmoji.ttf ${ZOO_EMOJI_FONT}
          ${PROJECT_SOURCE_DIR}/src
  DEPENDS ${PROJECT_SOURCE_DIR}/scripts/emoji_subset.py ${zoo_art_sources}
  COMMENT "Cutting the emoji font down to the game's pictures")
add_custom_target(zoo_emoji_font DEPENDS ${ZOO_EMOJI_FONT})

