# The libraries scripts/deps.sh built into one install folder, linked by their paths (naming them
# with -l makes emcc fetch its own copies, and the SDL add-ons install no pkg-config files).
# Defines zoo::json, zoo::pugixml and zoo::sdl.
function(zoo_prefix_libraries prefix)
  if(NOT EXISTS "${prefix}/lib/libSDL2.a")
    message(FATAL_ERROR "\"${prefix}\" is not a folder scripts/deps.sh printed")
  endif()
  foreach(name json pugixml sdl)
    add_library(zoo_prefix_${name} INTERFACE)
    target_include_directories(zoo_prefix_${name} SYSTEM INTERFACE ${prefix}/include)
    add_library(zoo::${name} ALIAS zoo_prefix_${name})
  endforeach()
  target_link_libraries(zoo_prefix_pugixml INTERFACE ${prefix}/lib/libpugixml.a)
  foreach(lib SDL2_ttf SDL2_image SDL2_mixer SDL2 harfbuzz freetype png16 z)
    target_link_libraries(zoo_prefix_sdl INTERFACE ${prefix}/lib/lib${lib}.a)
  endforeach()
  target_include_directories(zoo_prefix_sdl SYSTEM INTERFACE ${prefix}/include/SDL2)
endfunction()
