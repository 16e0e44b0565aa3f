// NullAudio: every backend call becomes a record (unless silent); files that exist "decode".
#include "engine/NullAudio.h"

namespace engine {

// The clock is optional: without one, record stamps each call with 0.
NullAudio::NullAudio(std::function<std::uint64_t()> frameClock) : m_frameClock(std::move(frameClock)) {}

// Recording is switched off before the device is handed out, so its call list stays empty however
// long it runs, while channels and return values behave as in a recording device.
std::unique_ptr<NullAudio> NullAudio::silent() {
    auto device = std::make_unique<NullAudio>();
    device->m_recording = false;
    return device;
}

// The clock is read only while recording. A channel of -1 stands for a call that concerns no
// single channel, as the volume setters pass it.
void NullAudio::record(std::string op, std::string path, int channel, float volume) {
    if (!m_recording) return;
    m_calls.push_back({m_frameClock ? m_frameClock() : 0, std::move(op), std::move(path), channel, volume});
}

std::vector<std::string> NullAudio::ops() const {
    std::vector<std::string> out;
    out.reserve(m_calls.size());
    for (const auto& call : m_calls) out.push_back(call.op);
    return out;
}

bool NullAudio::loadEffect(const std::string& path) {
    record("loadEffect", path);
    return true;
}

void NullAudio::unloadEffect(const std::string& path) { record("unloadEffect", path); }

int NullAudio::startEffect(const std::string& path, bool loop) {
    // Channels are given out in turn and wrap at kChannels, so a number comes round again after
    // kChannels starts, whether or not it was stopped.
    const int channel = m_nextChannel;
    m_nextChannel = (m_nextChannel + 1) % kChannels;
    record(loop ? "startEffectLooping" : "startEffect", path, channel);
    return channel;
}

void NullAudio::stopEffect(int channel) { record("stopEffect", {}, channel); }
void NullAudio::pauseEffect(int channel) { record("pauseEffect", {}, channel); }
void NullAudio::resumeEffect(int channel) { record("resumeEffect", {}, channel); }
void NullAudio::setEffectsVolume(float volume) { record("setEffectsVolume", {}, -1, volume); }

bool NullAudio::loadMusic(const std::string& path) {
    record("loadMusic", path);
    return true;
}

void NullAudio::startMusic(bool loop) {
    // Only the start clears the flag here; stop, pause and resume leave it as it is.
    m_musicEnded = false;
    record(loop ? "startMusicLooping" : "startMusic");
}

void NullAudio::stopMusic() { record("stopMusic"); }
void NullAudio::pauseMusic() { record("pauseMusic"); }
void NullAudio::resumeMusic() { record("resumeMusic"); }
void NullAudio::setMusicVolume(float volume) { record("setMusicVolume", {}, -1, volume); }

}  // namespace engine
