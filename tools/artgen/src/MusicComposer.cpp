// Loop composition and MP3 encoding.
#include "MusicComposer.h"

#include "Transform.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace artgen {

namespace {

// Renders a music entry into interleaved 16-bit stereo and, separately, packs such samples into
// MP3 bytes. composeLoop works bar by bar, mixing bass, drums, pad and melody into two float
// buffers, and converts to integers once the loudest sample is known. One generator, seeded from
// the entry, supplies both the melody's choices and the drum noise, so an added, removed or
// reordered draw changes everything composed after it. Notes are placed by sample index modulo the
// buffer length, which lets a tail from the last bar sound at the start of the loop.
float noteHz(int midi) { return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f); }

// A xorshift generator: a state of zero would stay zero for good, so the seed must lead to a
// non-zero start. Seed 0, for example, starts at 1.
struct Rng {
    uint32_t state;
    uint32_t next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
};

// Adds a tone into the buffer, wrapping past the end so the loop joins without a click.
void addTone(std::vector<float>& left, std::vector<float>& right, size_t start, size_t length, float hz, float gain,
             float pan, int wave) {
    const size_t n = left.size();
    // A ramp of 220 samples, about 5 ms, keeps each note from starting with a click.
    const size_t attack = kMusicRate / 200;
    for (size_t i = 0; i < length; ++i) {
        const float t = static_cast<float>(i) / kMusicRate;
        const float frac = hz * t - std::floor(hz * t);
        float s;
        switch (wave) {
        case 0: s = std::sin(2 * kPi * frac); break;                    // sine
        case 1: s = 4 * std::fabs(frac - 0.5f) - 1; break;              // triangle
        default: s = (frac < 0.5f ? 0.5f : -0.5f) + 0.5f * std::sin(2 * kPi * frac); break;  // soft square
        }
        // The ramp is multiplied by a decay that nears zero at the note's last sample, so
        // consecutive notes meet at silence.
        const float env = std::min(1.0f, static_cast<float>(i) / attack) * std::pow(1 - static_cast<float>(i) / length, 1.2f);
        const size_t k = (start + i) % n;
        // Pan runs from -1 (left) to 1 (right): at 0.4 the left side gets 0.6 of the gain and the
        // right 1.4.
        left[k] += s * env * gain * (1 - pan);
        right[k] += s * env * gain * (1 + pan);
    }
}

void addDrum(std::vector<float>& left, std::vector<float>& right, size_t start, bool kick, Rng& rng, float gain) {
    const size_t length = kick ? kMusicRate / 6 : kMusicRate / 10;
    const size_t n = left.size();
    for (size_t i = 0; i < length; ++i) {
        const float t = static_cast<float>(i) / kMusicRate;
        const float env = std::pow(1 - static_cast<float>(i) / length, 3.0f);
        // The sine's argument is the integral of a falling pitch, which starts at 100 Hz and
        // settles towards 60. Only the other drum draws from the generator, 4410 times a hit.
        const float s = kick ? std::sin(2 * kPi * (60 * t + 40 * (1 - std::exp(-t * 30)) / 30))
                             : (static_cast<float>(rng.next() >> 8) / (1u << 23) - 1) * 0.6f;
        left[(start + i) % n] += s * env * gain;
        right[(start + i) % n] += s * env * gain;
    }
}

}  // namespace

std::vector<int16_t> composeLoop(const Music& m) {
    const float beat = 60.0f / m.tempo;
    // A beat is cut to whole samples before it is multiplied up, so every bar starts on an exact
    // multiple of it; tempo 120 gives 22050. The tempo is a divisor and must be positive.
    const size_t beatSamples = static_cast<size_t>(beat * kMusicRate);
    const size_t total = beatSamples * 4 * m.bars;
    std::vector<float> left(total), right(total);
    Rng rng{static_cast<uint32_t>(m.seed) * 2654435761u + 1};
    const bool minor = m.mode == "minor";
    // Degrees of the progression (semitones above the root) and the melody's pentatonic scale.
    const int progression[4] = {0, minor ? 8 : 9, minor ? 3 : 5, minor ? 10 : 7};
    const int third = minor ? 3 : 4;
    const int scale[5] = {0, 2, minor ? 3 : 4, 7, minor ? 10 : 9};
    const bool drums = m.tempo > 110;
    for (int bar = 0; bar < m.bars; ++bar) {
        const int chord = m.root + progression[bar % 4];
        const size_t barStart = static_cast<size_t>(bar) * 4 * beatSamples;
        for (int b = 0; b < 4; ++b) {
            // The bass repeats the chord's root on each beat, two octaves down, as a triangle
            // wave.
            addTone(left, right, barStart + b * beatSamples, beatSamples, noteHz(chord - 24), 0.22f, 0, 1);
            if (drums) {
                addDrum(left, right, barStart + b * beatSamples, b % 2 == 0, rng, b % 2 == 0 ? 0.35f : 0.18f);
                // A quiet noise hit falls on the off-beat, half a beat after the main one.
                addDrum(left, right, barStart + b * beatSamples + beatSamples / 2, false, rng, 0.06f);
            }
        }
        // The pad holds a triad for the whole bar, with its root to the left and its third and
        // fifth to the right.
        for (int interval : {0, third, 7}) addTone(left, right, barStart, 4 * beatSamples, noteHz(chord - 12 + interval), 0.05f, interval ? 0.4f : -0.4f, 0);
        // Melody: eighths and quarters on the scale, drifting by small steps.
        int degree = static_cast<int>(rng.next() % 5);
        // Positions count eighths. A quarter drawn at position 7 runs half a beat into the next
        // bar.
        for (size_t pos = 0; pos < 8;) {
            const size_t len = rng.next() % 3 == 0 ? 2 : 1;
            degree = std::clamp(degree + static_cast<int>(rng.next() % 5) - 2, 0, 9);
            // Degrees 0 to 9 span two octaves of the five-note scale: degree 7 is scale[2] plus 12
            // semitones.
            const int midi = m.root + 12 + scale[degree % 5] + 12 * (degree / 5);
            // About one note in six is a rest, which still takes up its length.
            if (rng.next() % 6 != 0)
                addTone(left, right, barStart + pos * beatSamples / 2, len * beatSamples / 2, noteHz(midi), 0.13f, 0.15f, 2);
            pos += len;
        }
    }
    float peak = 0;
    for (size_t i = 0; i < total; ++i) peak = std::max({peak, std::fabs(left[i]), std::fabs(right[i])});
    // Both channels share one gain, so the stereo balance survives; silence gets 0 instead of a
    // division by zero.
    const float gain = peak > 0 ? 0.85f / peak : 0;
    std::vector<int16_t> pcm(total * 2);
    for (size_t i = 0; i < total; ++i) {
        pcm[2 * i] = static_cast<int16_t>(std::lround(left[i] * gain * 32767));
        pcm[2 * i + 1] = static_cast<int16_t>(std::lround(right[i] * gain * 32767));
    }
    return pcm;
}

std::vector<unsigned char> encodeMp3(const std::vector<int16_t>& pcm, int sampleRate) {
    const std::unique_ptr<lame_global_flags, int (*)(lame_global_flags*)> lame(lame_init(), lame_close);
    if (!lame) throw std::runtime_error("lame_init failed");
    lame_set_in_samplerate(lame.get(), sampleRate);
    lame_set_out_samplerate(lame.get(), sampleRate);
    lame_set_num_channels(lame.get(), 2);
    lame_set_mode(lame.get(), JOINT_STEREO);
    lame_set_brate(lame.get(), 128);
    lame_set_VBR(lame.get(), vbr_off);
    lame_set_quality(lame.get(), 7);
    lame_set_bWriteVbrTag(lame.get(), 0);
    lame_set_write_id3tag_automatic(lame.get(), 0);
    if (lame_init_params(lame.get()) < 0) throw std::runtime_error("lame_init_params failed");
    // LAME counts samples per channel, hence half the vector's size.
    const int frames = static_cast<int>(pcm.size() / 2);
    std::vector<unsigned char> out(static_cast<size_t>(1.25 * frames + 7200));
    std::vector<int16_t> copy(pcm);  // lame takes a non-const buffer
    const int written = lame_encode_buffer_interleaved(lame.get(), copy.data(), frames, out.data(), static_cast<int>(out.size()));
    if (written < 0) throw std::runtime_error("lame_encode_buffer_interleaved failed");
    // The encoder holds back samples until it has a full frame, so the flush must follow, writing
    // after the bytes already there.
    const int tail = lame_encode_flush(lame.get(), out.data() + written, static_cast<int>(out.size()) - written);
    if (tail < 0) throw std::runtime_error("lame_encode_flush failed");
    out.resize(static_cast<size_t>(written + tail));
    return out;
}

}  // namespace artgen
