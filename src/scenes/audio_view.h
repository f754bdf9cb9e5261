#pragma once
#include <functional>

#include "engine/object.h"
#include "fx/audio_manager.h"

// Builds the audio service's object under the first scene's root; the service keeps itself
// across scene loads once it registers.
AudioManager& BuildAudioManager(engine::Object& root);

// A button action that first plays a short effect through the audio service; the service plays
// nothing while the sound is switched off.
using SoundEffect = void (AudioManager::*)();
std::function<void()> WithSound(std::function<void()> action,
                                SoundEffect effect = &AudioManager::PlaySfxClick);
