# The browser build: emscripten, with the libraries that scripts/web/deps.sh built into
# ZOO_WEB_DEPS. Libraries are linked by their paths: naming them with -l makes emcc fetch its
# own copies.
set(ZOO_WEB_DEPS "" CACHE PATH "The install folder of the browser build's libraries")
if(NOT EXISTS "${ZOO_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "ZOO_WEB_DEPS must name the folder scripts/web/deps.sh prints")
endif()

function(zoo_web_library name)
  add_library(${name} INTERFACE)
  foreach(lib IN LISTS ARGN)
    target_link_libraries(${name} INTERFACE ${ZOO_WEB_DEPS}/lib/lib${lib}.a)
  endforeach()
  target_include_directories(${name} SYSTEM INTERFACE ${ZOO_WEB_DEPS}/include)
endfunction()

zoo_web_library(zoo_web_json)
zoo_web_library(zoo_web_pugixml pugixml)
zoo_web_library(zoo_web_sdl SDL2_ttf SDL2_image SDL2_mixer SDL2 harfbuzz freetype png16 z)
target_include_directories(zoo_web_sdl SYSTEM INTERFACE ${ZOO_WEB_DEPS}/include/SDL2)
add_library(zoo::json ALIAS zoo_web_json)
add_library(zoo::pugixml ALIAS zoo_web_pugixml)
add_library(zoo::sdl ALIAS zoo_web_sdl)

# The emoji font cut down to the game's pictures (11 MB whole, about 150 KB cut).
set(ZOO_WEB_EMOJI ${CMAKE_BINARY_DIR}/fonts/NotoColorEmoji.ttf)
file(GLOB_RECURSE zoo_web_art_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp
     ${PROJECT_SOURCE_DIR}/src/*.h)
add_custom_command(
  OUTPUT ${ZOO_WEB_EMOJI}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/fonts
  # Debian's python, which has the fontTools package (python3-fonttools).
  COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/scripts/web/emoji_subset.py
          /usr/share/fonts/truetype/noto/NotoColorEmoji.ttf ${ZOO_WEB_EMOJI}
          ${PROJECT_SOURCE_DIR}/src
  DEPENDS ${PROJECT_SOURCE_DIR}/scripts/web/emoji_subset.py ${zoo_web_art_sources}
  COMMENT "Cutting the emoji font down to the game's pictures")
add_custom_target(zoo_web_emoji DEPENDS ${ZOO_WEB_EMOJI})

# Files the page preloads into its file system, at the paths the desktop build reads them from
# (the texts too, so the page and the node program find them at the same place).
set(zoo_web_fonts
    /usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf
    /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
set(zoo_web_preload
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@${PROJECT_SOURCE_DIR}/assets"
    "SHELL:--preload-file ${ZOO_WEB_EMOJI}@/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf")
foreach(font IN LISTS zoo_web_fonts)
  list(APPEND zoo_web_preload "SHELL:--preload-file ${font}@${font}")
endforeach()

# SDL's browser audio needs two library functions, the clipboard one more; the list goes in a
# file, as its "$" would not survive the shell.
set(zoo_web_functions ${CMAKE_BINARY_DIR}/library_functions.json)
file(WRITE ${zoo_web_functions}
     "[\"$autoResumeAudioContext\", \"$dynCall\", \"$stringToNewUTF8\"]\n")
set(zoo_web_common_link -sALLOW_MEMORY_GROWTH=1
                        -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${zoo_web_functions})

# The page's program (zoo.js, zoo.wasm, zoo.data) and the same game for node (zoo-node.js), which
# reads and writes the host's files directly and ends with the program's exit status.
function(zoo_web_programs target)
  add_dependencies(${target} zoo_web_emoji)
  set(page_js ${PROJECT_SOURCE_DIR}/src/app/web/page_glue.js)
  target_link_options(${target} PRIVATE ${zoo_web_common_link} ${zoo_web_preload} -lidbfs.js
                      -sENVIRONMENT=web -sEXPORTED_RUNTIME_METHODS=[\"callMain\"]
                      --pre-js ${page_js})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${page_js} ${ZOO_WEB_EMOJI})

  add_executable(${target}-node ${PROJECT_SOURCE_DIR}/src/app/window_main.cpp)
  target_link_libraries(${target}-node PRIVATE zoo_window_app)
  set(node_js ${PROJECT_SOURCE_DIR}/src/app/web/node_glue.js)
  target_link_options(${target}-node PRIVATE ${zoo_web_common_link} -sENVIRONMENT=node
                      -sNODERAWFS=1 -sEXIT_RUNTIME=1 --pre-js ${node_js})
  set_property(TARGET ${target}-node APPEND PROPERTY LINK_DEPENDS ${node_js})
endfunction()
