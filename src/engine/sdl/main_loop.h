#pragma once
#include <functional>
#include <optional>
#include <string>

namespace engine::sdl {

// One turn of the loop: the seconds it may sleep before the next turn (an event cuts the sleep
// short), or nothing once the game has ended.
using LoopTurn = std::function<std::optional<double>()>;

// Runs the program's turns until one returns nothing. On the desktop this is a loop on the
// calling thread that sleeps between turns until the time a turn asked for or the next event,
// and returns when the turns end. In the browser the page owns the loop: its animation frames
// call the turn (the sleep asked for is theirs to keep), and RunMainLoop never returns to its
// caller, so everything the turn uses must live on the heap, not in the caller's locals.
void RunMainLoop(LoopTurn turn);

// Whether the program may start threads (the browser build has none).
constexpr bool kHasThreads =
#ifdef __EMSCRIPTEN__
    false;
#else
    true;
#endif

// Makes what the program wrote to its data folder last beyond the page: the browser keeps the
// folder in IndexedDB, and this starts storing the changes there. Nothing to do on the desktop,
// where every write goes to the disk.
void StoreWrites();

// Whether the browser failed to keep the data folder since the last call: a store failed, and
// failed again when it was made once more with the database opened anew. Never on the desktop.
bool TakeLostStore();

// Tells the player something over the whole page, with a button that closes the notice (the
// browser; nothing to do on the desktop, whose windows have their own).
void ShowPageNotice(const std::string& text, const std::string& button);

}  // namespace engine::sdl
