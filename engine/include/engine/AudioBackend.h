// What Audio asks of a sound device: SDL2_mixer on the desktop, NullAudio headless.
// Paths arrive resolved (full paths of files that exist); Audio keeps the playing state.
#pragma once

#include <string>

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Effects are cached by path; false when the file cannot be decoded.
    virtual bool loadEffect(const std::string& path) = 0;
    virtual void unloadEffect(const std::string& path) = 0;
    // Starts a loaded effect; the channel it plays on, or -1 when none is free.
    virtual int startEffect(const std::string& path, bool loop) = 0;
    virtual void stopEffect(int channel) = 0;
    virtual void pauseEffect(int channel) = 0;
    virtual void resumeEffect(int channel) = 0;
    // 0..1.
    virtual void setEffectsVolume(float volume) = 0;

    // One track at a time; loading replaces the previous one. False when it cannot be decoded.
    virtual bool loadMusic(const std::string& path) = 0;
    virtual void startMusic(bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    // True once a track started without looping has played to its end.
    virtual bool musicEnded() const = 0;
    // 0..1.
    virtual void setMusicVolume(float volume) = 0;
};

}  // namespace engine
