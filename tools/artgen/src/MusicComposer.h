// Music loops from their manifest entry: a chord progression with bass, pad, a pentatonic
// melody and (for battle tracks, tempo above 110) drums; 44.1 kHz stereo, seamless when looped.
#pragma once

#include "Manifest.h"

#include <cstdint>
#include <string>
#include <vector>

namespace artgen {

inline constexpr int kMusicRate = 44100;

// Interleaved stereo samples, exactly bars × 4 beats long.
std::vector<int16_t> composeLoop(const Music& music);

// Encodes with libmp3lame: 128 kbit/s CBR joint stereo, no ID3 or Xing tag, so the bytes depend on
// the samples alone. Throws std::runtime_error when the encoder fails.
std::vector<unsigned char> encodeMp3(const std::vector<int16_t>& interleavedStereo, int sampleRate);

}  // namespace artgen
