#pragma once

namespace engine::sdl {

// Keeps the Linux sound library from printing its own lines on the error stream (eight of them
// at every start on a machine without a sound card); the game says in one line of its log when
// it plays silently. Call before SDL opens the audio device. Does nothing elsewhere.
void QuietSoundLibrary();

}  // namespace engine::sdl
