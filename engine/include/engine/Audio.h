// Sound effects by file and one background track, over a backend (SDL2_mixer or NullAudio).
// Names are resource names. A missing or undecodable file is logged once and plays nothing.
#pragma once

#include "engine/AudioBackend.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class Audio {
public:
    explicit Audio(std::unique_ptr<AudioBackend> backend);

    // The process-wide player; plays into NullAudio until the host installs a device.
    static Audio& getInstance();
    // Stops everything and continues on the new backend.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() const { return *m_backend; }

    // --- Effects ----------------------------------------------------------------------------
    void preloadEffect(std::string_view name);
    // An id for the stop/pause/resume calls, or 0 when nothing plays.
    unsigned playEffect(std::string_view name, bool loop = false);
    void stopEffect(unsigned id);
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    void unloadEffect(std::string_view name);
    // Clamped to 0..1 (0 mutes).
    void setEffectsVolume(float volume);
    float effectsVolume() const { return m_effectsVolume; }

    // --- Background music -------------------------------------------------------------------
    void preloadBackgroundMusic(std::string_view name);
    // Replaces the current track.
    void playBackgroundMusic(std::string_view name, bool loop = true);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    // Only a paused track resumes; after stop, end or a failed load nothing happens.
    void resumeBackgroundMusic();
    // After play or resume of a loaded track; not after stop, pause, its end or a failed load.
    bool isBackgroundMusicPlaying();
    // Clamped to 0..1 (0 mutes).
    void setBackgroundMusicVolume(float volume);
    float backgroundMusicVolume() const { return m_musicVolume; }

private:
    enum class MusicState { Stopped, Playing, Paused };

    // The full path of a decodable file, or "" (each failure logged once).
    std::string resolve(std::string_view name);
    bool loadEffect(const std::string& path);
    bool loadMusic(const std::string& path);
    template <class Fn>
    void forEffect(unsigned id, Fn fn);

    std::unique_ptr<AudioBackend> m_backend;
    std::map<unsigned, int> m_effectChannels;  // id -> channel
    unsigned m_nextEffectId = 1;
    std::set<std::string> m_loadedEffects;
    std::set<std::string> m_undecodable;
    std::string m_musicPath;  // the loaded track, "" when none
    MusicState m_music = MusicState::Stopped;
    float m_effectsVolume = 1;
    float m_musicVolume = 1;
};

}  // namespace engine
