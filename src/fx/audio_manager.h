#pragma once
#include <string>

#include "engine/behaviour.h"

namespace engine {
class Audio;
}

// The shared music and effects service. The first one created registers itself and survives
// scene loads; a later copy only reloads the sound switches and stays inert. The music is gated
// by Defines::bMusic, the effects by Defines::bEffects.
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

 private:
  void playTrack(const std::string& clip);
};
