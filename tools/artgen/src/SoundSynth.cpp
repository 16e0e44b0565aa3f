// Oscillators, sweeps, filtered noise and a two-formant voice for the effect recipes.
#include "SoundSynth.h"

#include "Transform.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace artgen {

namespace {

// Renders a sound recipe into mono 16-bit samples and stores samples as a WAV file. For each
// sample, synthesise chooses a pitch and a loudness, applies bursts and wobbles, advances the
// phase, produces the wave and mixes in noise; a second pass scales the result. Phase, filters and
// noise generator carry their state from one sample to the next, so samples must be computed in
// order. The same recipe and seed give the same output.
struct Noise {
    uint32_t state;
    float next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }
};

// A resonant band-pass (state-variable filter) for the voice formants.
struct Formant {
    float low = 0, band = 0;
    // The order matters: low takes the previous band, and high then uses the new low. A larger q
    // narrows the band. Each formant needs its own instance, as the state belongs to one signal.
    float process(float in, float freq, float q) {
        const float f = 2 * std::sin(kPi * freq / kEffectRate);
        low += f * band;
        const float high = in - low - band / q;
        band += f * high;
        return band;
    }
};

float oscillator(const std::string& wave, float phase) {
    // The phase grows through the whole sound; only its fraction selects the point in the cycle.
    const float frac = phase - std::floor(phase);
    if (wave == "sine" || wave == "voice") return std::sin(2 * kPi * frac);
    if (wave == "square") return frac < 0.5f ? 0.8f : -0.8f;
    if (wave == "triangle") return 4 * std::fabs(frac - 0.5f) - 1;
    if (wave == "saw") return 2 * frac - 1;
    throw std::invalid_argument("unknown wave \"" + wave + "\"");
}

// The low byte goes first, as WAV requires, whatever the machine's byte order.
void put16(std::ofstream& out, uint16_t v) {
    const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(b, 2);
}
void put32(std::ofstream& out, uint32_t v) {
    put16(out, static_cast<uint16_t>(v & 0xffff));
    put16(out, static_cast<uint16_t>(v >> 16));
}

}  // namespace

std::vector<int16_t> synthesise(const SoundRecipe& r, uint32_t seed) {
    const int count = static_cast<int>(r.seconds * kEffectRate);
    std::vector<float> out(count);
    Noise noise{seed * 2654435761u + 12345u};
    Formant f1, f2;
    float phase = 0, lowpass = 0;
    static const float vowels[4][2] = {{800, 1200}, {500, 900}, {450, 1900}, {300, 2300}};
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kEffectRate;
        const float x = t / r.seconds;  // 0..1 through the sound
        float freq;
        float env;
        if (!r.notes.empty()) {
            const size_t n = r.notes.size();
            // A voice glides between n notes over n - 1 spans, while other waves hold n equal
            // steps. With three notes, halfway through is exactly the second note for a voice, but
            // the middle of the second step otherwise.
            const float pos = x * static_cast<float>(r.wave == "voice" ? n - 1 : n);
            if (r.wave == "voice") {
                const size_t k = std::min(n - 1, static_cast<size_t>(pos));
                const float frac = pos - static_cast<float>(k);
                freq = n == 1 ? r.notes[0] : r.notes[k] + (r.notes[std::min(n - 1, k + 1)] - r.notes[k]) * frac;
                env = 1;
            } else {
                const size_t k = std::min(n - 1, static_cast<size_t>(pos));
                freq = r.notes[k];
                const float local = pos - static_cast<float>(k);
                // Each note rises in its first fortieth and falls to zero by its end, so the pitch
                // changes in silence.
                env = std::min(1.0f, local * 40) * std::pow(1 - local, 0.7f);
            }
        } else {
            // The sweep moves by equal ratios: from 800 to 200 Hz it passes 400 halfway. Both
            // frequencies must be above zero.
            freq = r.startFreq * std::pow(r.endFreq / r.startFreq, x);
            env = std::min(1.0f, x * 60) * std::pow(1 - x, 1.5f);
        }
        if (r.repeat > 1) {
            // With 4 bursts, x = 0.3 gives 1.2, a fifth of the way into the second burst.
            const float local = x * r.repeat - std::floor(x * r.repeat);
            env *= std::min(1.0f, local * 30) * std::pow(1 - local, 2.0f);
        }
        if (r.vibrato > 0) freq *= 1 + 0.03f * std::sin(2 * kPi * r.vibrato * t);
        if (r.tremolo > 0) env *= 0.6f + 0.4f * std::sin(2 * kPi * r.tremolo * t);
        // Adding up small steps keeps the wave continuous while the frequency changes; multiplying
        // frequency by time would make it jump.
        phase += freq / kEffectRate;
        float s;
        if (r.wave == "noise") {
            // Low-passed noise: the sweep moves the cutoff, so hits, shots and hisses differ in colour.
            const float a = std::min(1.0f, 2 * kPi * freq / kEffectRate);
            lowpass += a * (noise.next() - lowpass);
            // A low cutoff removes most of the noise's energy, so it is boosted more: 4.5 times at
            // 100 Hz, at most 7.5 from 50 Hz down.
            s = lowpass * (1.5f + 300 / std::max(freq, 50.0f));
        } else if (r.wave == "voice") {
            const int syllables = std::max(1, r.syllables);
            const float pos = x * syllables;
            const int k = std::min(syllables - 1, static_cast<int>(pos));
            const float local = pos - static_cast<float>(k);
            // The seed picks the first vowel and each syllable takes the next row, wrapping after
            // four.
            const float* v = vowels[(k + seed) % 4];
            const float source = 2 * (phase - std::floor(phase)) - 1;
            s = 0.6f * f1.process(source, v[0], 6) + 0.4f * f2.process(source, v[1], 8);
            env *= local < 0.85f ? std::min(1.0f, local * 20) : std::max(0.0f, (1 - local) * 6);
        } else {
            s = oscillator(r.wave, phase);
        }
        // Even at noise 1 half of the tone remains.
        if (r.noise > 0) s = s * (1 - r.noise * 0.5f) + noise.next() * r.noise * 0.5f;
        out[i] = s * env;
    }
    float peak = 0;
    for (float v : out) peak = std::max(peak, std::fabs(v));
    const float gain = peak > 0 ? 0.8f / peak : 0;
    std::vector<int16_t> pcm(count);
    const int fade = kEffectRate / 200;
    for (int i = 0; i < count; ++i) {
        // The last two-hundredth of a second fades out, and the final sample is exactly zero.
        const float edge = std::min(1.0f, static_cast<float>(count - 1 - i) / fade);
        pcm[i] = static_cast<int16_t>(std::lround(std::clamp(out[i] * gain * edge, -1.0f, 1.0f) * 32767));
    }
    return pcm;
}

void writeWav(const std::vector<int16_t>& samples, int sampleRate, int channels, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    const uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own field and the tag before it: 4 bytes for the form type, 24
    // for the format chunk and 8 for the data header make 36.
    put32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);
    put16(out, static_cast<uint16_t>(channels));
    put32(out, static_cast<uint32_t>(sampleRate));
    // Bytes per second, then bytes per sample frame: 44100 Hz stereo gives 176400 and 4.
    put32(out, static_cast<uint32_t>(sampleRate * channels * 2));
    put16(out, static_cast<uint16_t>(channels * 2));
    put16(out, 16);
    out.write("data", 4);
    put32(out, bytes);
    for (int16_t s : samples) put16(out, static_cast<uint16_t>(s));
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace artgen
