# The desktop build takes the system's libraries.
find_package(nlohmann_json 3 REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image SDL2_mixer)
add_library(zoo::json ALIAS nlohmann_json::nlohmann_json)
add_library(zoo::pugixml ALIAS PkgConfig::PUGIXML)
add_library(zoo::sdl ALIAS PkgConfig::SDL)
