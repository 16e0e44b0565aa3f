// Sound effects from their manifest recipe: 22 050 Hz mono 16-bit, written as WAV.
#pragma once

#include "Manifest.h"

#include <cstdint>
#include <string>
#include <vector>

namespace artgen {

inline constexpr int kEffectRate = 22050;

// `seed` varies the noise so recipes that differ only in their id still sound apart.
std::vector<int16_t> synthesise(const SoundRecipe& recipe, uint32_t seed);

void writeWav(const std::vector<int16_t>& samples, int sampleRate, int channels, const std::string& path);

}  // namespace artgen
