#pragma once
#include <string>

namespace app {

// Why a window cannot be shown here: on a Linux desktop with neither an X nor a Wayland display
// and no video driver asked for, SDL would draw into an invisible window for ever. Empty when a
// window can be shown (or the platform needs no display variable).
std::string NoDisplayMessage();

}  // namespace app
