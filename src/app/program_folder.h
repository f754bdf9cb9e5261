#pragma once
#include <string>

namespace app {

// The folder of the shipped data (the texts), as UTF-8 text: beside the program ("assets", as in
// an unpacked archive), else where an install puts it ("../share/zoo/assets" from the program's
// folder), else the build's own source folder.
std::string ShippedAssetFolder();

}  // namespace app
