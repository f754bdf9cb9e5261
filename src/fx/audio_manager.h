#pragma once
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/behaviour.h"

namespace engine {
class Audio;
}

// The shared music and effects service. The first one created registers itself and survives
// scene loads; a later copy only reloads the sound switches and stays inert. The music is gated
// by Defines::bMusic, the effects by Defines::bEffects. One effect started many times a second
// is thinned: at most kBurstStarts starts of it within kBurstSeconds, so a burst never piles up
// into noise.
class AudioManager : public engine::Behaviour {
 public:
  static AudioManager* instance;

  // The two sources; the scene builder points both at the engine's audio interface.
  engine::Audio* music = nullptr;
  engine::Audio* sfx = nullptr;
  std::string sfxClick = "sfx_click";
  std::string sfxClick2 = "sfx_click2";
  std::string sfxRightPlace = "sfx_right_place";
  std::string musicMenu = "music_menu";
  std::string musicGame = "music_game";

  void awake() override;
  void onDestroy() override;

  void PlayMusic();
  void PlayMusicGame();
  void StopMusic();
  void StopSfx();
  void PlaySfxClick();
  void PlaySfxClick2();
  void PlaySfxRightPosition();
  void PlaySfx(const std::string& ac);
  // Plays an effect through the service, if there is one.
  static void Play(std::string_view clip);

  void update(float dt) override;

  static constexpr int kBurstStarts = 4;
  static constexpr double kBurstSeconds = 0.25;

 private:
  void playTrack(const std::string& clip);
  // Counts a start of the effect now; false when the effect is already at its limit.
  bool takeStart(const std::string& clip);

  double now_ = 0;
  std::map<std::string, std::deque<double>, std::less<>> recentStarts_;
};
