#pragma once
#include <functional>
#include <iosfwd>
#include <string>

#include "app/script.h"

namespace engine {
class Engine;
}

namespace app {

// What a script needs from the program that runs it.
struct ScriptHost {
  engine::Engine& engine;
  std::ostream& out;
  // Moves the wall clock by some seconds ('clock' lines).
  std::function<void(double)> moveClock;
  // Runs after every frame with its length: advances a manual clock, or draws the window.
  std::function<void(double)> afterFrame;
  // Saves the drawn frame; null when there is no window.
  std::function<bool(const std::string&)> screenshot;
  // Runs the window's own loop until the player quits; null when there is no window.
  std::function<void()> play;
};

// Runs the script to its end or until the game quits. On an error (an object path that does
// not exist or is hidden, a screenshot that cannot be taken) it stops, fills error and
// returns false; the saved files are then put back as they were before the script began.
bool RunScript(const Script& script, ScriptHost& host, ScriptError& error);

}  // namespace app
