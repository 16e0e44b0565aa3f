// The desktop sound device over SDL2_mixer (engine_sdl): effects as cached chunks, music streamed
// (WAV, OGG, MP3).
#pragma once

#include "engine/AudioBackend.h"

#include <memory>

namespace engine {

// Opens the audio device; without one (no driver, no sound card) logs why and returns NullAudio.
std::unique_ptr<AudioBackend> createSdlAudio();

}  // namespace engine
