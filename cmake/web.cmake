# The browser build: emscripten, with the libraries that scripts/deps.sh web built into
# ZOO_WEB_DEPS.
set(ZOO_WEB_DEPS "" CACHE PATH "The install folder of the browser build's libraries")
include(${CMAKE_CURRENT_LIST_DIR}/prefix_libraries.cmake)
zoo_prefix_libraries("${ZOO_WEB_DEPS}")

include(${CMAKE_CURRENT_LIST_DIR}/emoji_font.cmake)

# Files the page preloads into its file system, at the paths the desktop build reads them from
# (the texts too, so the page and the node program find them at the same place).
set(zoo_web_fonts
    /usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf
    /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
set(zoo_web_preload
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@${PROJECT_SOURCE_DIR}/assets"
    "SHELL:--preload-file ${ZOO_EMOJI_FONT}@/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf")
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
  add_dependencies(${target} zoo_emoji_font)
  set(page_js ${PROJECT_SOURCE_DIR}/src/app/web/page_glue.js)
  target_link_options(${target} PRIVATE ${zoo_web_common_link} ${zoo_web_preload} -lidbfs.js
                      -sENVIRONMENT=web -sEXPORTED_RUNTIME_METHODS=[\"callMain\"]
                      --pre-js ${page_js})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${page_js} ${ZOO_EMOJI_FONT})

  add_executable(${target}-node ${PROJECT_SOURCE_DIR}/src/app/window_main.cpp)
  target_link_libraries(${target}-node PRIVATE zoo_window_app)
  set(node_js ${PROJECT_SOURCE_DIR}/src/app/web/node_glue.js)
  target_link_options(${target}-node PRIVATE ${zoo_web_common_link} -sENVIRONMENT=node
                      -sNODERAWFS=1 -sEXIT_RUNTIME=1 --pre-js ${node_js})
  set_property(TARGET ${target}-node APPEND PROPERTY LINK_DEPENDS ${node_js})
endfunction()
