# The Windows build: MinGW-w64 (cmake/mingw.cmake) with the libraries scripts/deps.sh windows built
# into ZOO_WINDOWS_DEPS. Everything is linked statically, so the programs need no DLL beyond
# Windows' own; the tests run under Wine.
set(ZOO_WINDOWS_DEPS "" CACHE PATH "The install folder of the Windows build's libraries")
include(${CMAKE_CURRENT_LIST_DIR}/prefix_libraries.cmake)
zoo_prefix_libraries("${ZOO_WINDOWS_DEPS}")
# What SDL's static library needs of Windows.
target_link_libraries(zoo_prefix_sdl INTERFACE user32 gdi32 winmm imm32 ole32 oleaut32 version
                                               uuid advapi32 setupapi shell32 dinput8)
# The programs start in their own main, with the arguments read as UTF-16 (engine/program_start.h).
target_compile_definitions(zoo_prefix_sdl INTERFACE SDL_MAIN_HANDLED)
add_link_options(-static)
set(GTest_DIR ${ZOO_WINDOWS_DEPS}/lib/cmake/GTest)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
