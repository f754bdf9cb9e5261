#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The game's own small synthesiser: every music track and effect is rendered from code, so
// no sound file ships with the game. Rendering is deterministic: the same clip name always
// gives the same samples.
namespace engine::synth {

inline constexpr int kSampleRate = 44100;
inline constexpr int kChannels = 2;

// 16-bit stereo samples, interleaved left and right.
struct Pcm {
  std::vector<int16_t> samples;
  size_t frames() const { return samples.size() / kChannels; }
  double seconds() const { return double(frames()) / kSampleRate; }
};

// Clip names the game plays.
inline constexpr std::string_view kMusicMenu = "music_menu";
inline constexpr std::string_view kMusicGame = "music_game";
inline constexpr std::string_view kClick = "sfx_click";
inline constexpr std::string_view kClick2 = "sfx_click2";
inline constexpr std::string_view kRightPlace = "sfx_right_place";
inline constexpr std::string_view kTap = "sfx_tap";
inline constexpr std::string_view kPurchase = "sfx_purchase";
inline constexpr std::string_view kBuild = "sfx_build";
inline constexpr std::string_view kCollect = "sfx_collect";
inline constexpr std::string_view kFanfare = "sfx_fanfare";
inline constexpr std::string_view kTick = "sfx_tick";
inline constexpr std::string_view kAchievement = "sfx_achievement";
inline constexpr std::string_view kFinale = "sfx_finale";

inline constexpr std::string_view kEffects[] = {
    kClick,   kClick2,  kRightPlace, kTap,         kPurchase, kBuild,
    kCollect, kFanfare, kTick,       kAchievement, kFinale,
};
// The music tracks; music_form.h says how they are made and played.
inline constexpr std::string_view kTracks[] = {kMusicMenu, kMusicGame};

// The samples of a named effect; empty for a name that is no effect.
Pcm render(std::string_view effect);

// A music track once through its whole order as it plays in a loop (the last section's tail
// rings into the start), so the end leads straight into the beginning; empty for a name that
// is no track. Minutes of samples: for checking and listening, the game streams the music.
Pcm renderLoop(std::string_view track);

// The samples as a RIFF/WAVE file image (PCM, 16 bit, stereo, 44.1 kHz).
std::string toWav(const Pcm& pcm);

}  // namespace engine::synth
