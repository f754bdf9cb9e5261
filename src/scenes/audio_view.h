#pragma once
#include "engine/object.h"
#include "fx/audio_manager.h"

// Builds the audio service's object under the first scene's root; the service keeps itself
// across scene loads once it registers.
AudioManager& BuildAudioManager(engine::Object& root);
