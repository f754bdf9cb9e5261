function(zoo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(EMSCRIPTEN)
    # The browser seam's EM_ASM blocks name their arguments $0, $1 ...
    target_compile_options(${target} PRIVATE -Wno-dollar-in-identifier-extension)
  endif()
  if(ZOO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # g++ 12 reports -Wrestrict inside libstdc++'s std::string operations when it optimises (with
  # -O3 or the sanitizers), where no overlap can happen; the warning stays on for other compilers.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()

if(ZOO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
