// The headless sound device: plays nothing. A recording one (the tests') keeps every call with the
// frame it came in; the silent one, the fallback where there is no sound device, keeps none, so
// that a game played for hours on it does not grow.
#pragma once

#include "engine/AudioBackend.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioCall {
    std::uint64_t frame = 0;
    std::string op;    // the backend call: "loadEffect", "startEffect", "stopMusic", ...
    std::string path;  // for loads and starts
    int channel = -1;  // for effect calls
    float volume = 0;  // for volume calls
    bool operator==(const AudioCall&) const = default;
};

class NullAudio : public AudioBackend {
public:
    // Its effects end at once, so channels are handed out in turn from a mixer's worth, as a
    // device reuses a channel whose effect is over; ids on a reused channel lapse in Audio.
    static constexpr int kChannels = 16;

    // `frameClock` stamps each record (the harness passes the director's frame count).
    explicit NullAudio(std::function<std::uint64_t()> frameClock = nullptr);
    static std::unique_ptr<NullAudio> silent();

    bool loadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;
    int startEffect(const std::string& path, bool loop) override;
    void stopEffect(int channel) override;
    void pauseEffect(int channel) override;
    void resumeEffect(int channel) override;
    void setEffectsVolume(float volume) override;
    bool loadMusic(const std::string& path) override;
    void startMusic(bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool musicEnded() const override { return m_musicEnded; }
    void setMusicVolume(float volume) override;

    // Lets a test play the current track to its end.
    void endMusic() { m_musicEnded = true; }

    const std::vector<AudioCall>& calls() const { return m_calls; }
    // The ops recorded so far, in order (handy for sequence checks).
    std::vector<std::string> ops() const;
    void clear() { m_calls.clear(); }

private:
    void record(std::string op, std::string path = {}, int channel = -1, float volume = 0);

    std::function<std::uint64_t()> m_frameClock;
    bool m_recording = true;
    std::vector<AudioCall> m_calls;
    int m_nextChannel = 0;
    bool m_musicEnded = false;
};

}  // namespace engine
