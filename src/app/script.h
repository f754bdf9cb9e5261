#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input.h"

namespace app {

// One line of a play script.
struct Command {
  enum class Kind {
    Frames,      // frames N [D]: run N frames of D seconds (default 1/60)
    Wait,        // wait S: run frames of 1/60 s until S seconds have passed
    Click,       // click PATH: tap the centre of the object at PATH
    Where,       // where PATH: print the canvas point a click on PATH would tap
    Tap,         // tap X Y: tap a canvas point
    Back,        // back: press the back key
    Key,         // key NAME: press a key (tab, shift+tab, the arrows, enter, space, escape...)
    Focus,       // focus lost|gained
    Pause,       // pause on|off
    Clock,       // clock S: move the wall clock by S seconds (may be negative)
    Scene,       // scene NAME: load a scene
    Dump,        // dump: print the game state as one JSON line
    Screenshot,  // screenshot FILE: save the drawn frame as PNG (window only)
    Quit,        // quit: end the program the way the player would
    Play,        // play: hand the window to the player until they quit (window only)
  };
  Kind kind = Kind::Dump;
  int line = 0;
  long long count = 0;
  double seconds = 0;
  double x = 0, y = 0;
  bool flag = false;
  engine::NavKey key = engine::NavKey::Press;
  std::string text;
};

struct ScriptError {
  int line = 0;
  std::string message;
};

struct Script {
  std::vector<Command> commands;
};

// Parses a whole script before anything runs, so a typo never half-runs a script.
// Blank lines and lines starting with '#' are skipped.
std::optional<Script> ParseScript(std::string_view text, ScriptError& error);

}  // namespace app
