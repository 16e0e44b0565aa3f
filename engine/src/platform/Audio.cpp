// Audio: the playing state over any backend, so the desktop and headless runs behave alike.
#include "engine/Audio.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/NullAudio.h"

#include <algorithm>

namespace engine {

namespace {
float clampVolume(float volume) { return std::clamp(volume, 0.0f, 1.0f); }
}  // namespace

Audio::Audio(std::unique_ptr<AudioBackend> backend) : m_backend(std::move(backend)) {
    // Null becomes the silent backend, so the other methods can use m_backend without a check.
    if (!m_backend) m_backend = NullAudio::silent();
}

Audio& Audio::getInstance() {
    static Audio instance(NullAudio::silent());
    return instance;
}

// Sounds are stopped while the old backend is still in place, since the channel numbers belong to
// it. The loaded effects and music path are forgotten because the new backend has loaded nothing
// yet, and the stored volumes are passed on to it.
void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
    stopAllEffects();
    stopBackgroundMusic();
    m_musicPath.clear();
    m_loadedEffects.clear();
    m_backend = backend ? std::move(backend) : NullAudio::silent();
    m_backend->setEffectsVolume(m_effectsVolume);
    m_backend->setMusicVolume(m_musicVolume);
}

std::string Audio::resolve(std::string_view name) {
    std::string path = FileUtils::getInstance().fullPathForFilename(name);  // logs a miss once
    // An empty path makes loadEffect() and loadMusic() fail quietly, so a file that once failed to
    // decode is neither tried nor logged again.
    if (m_undecodable.count(path)) return {};
    return path;
}

bool Audio::loadEffect(const std::string& path) {
    if (path.empty()) return false;
    if (m_loadedEffects.count(path)) return true;
    if (m_backend->loadEffect(path)) {
        m_loadedEffects.insert(path);
        return true;
    }
    m_undecodable.insert(path);
    Log::warn("Audio: cannot decode %s", path.c_str());
    return false;
}

bool Audio::loadMusic(const std::string& path) {
    if (path.empty()) return false;
    if (path == m_musicPath) return true;
    // Cleared before the attempt, so that after a failed load no track is taken for loaded and a
    // later request really loads.
    m_musicPath.clear();
    if (!m_backend->loadMusic(path)) {
        m_undecodable.insert(path);
        Log::warn("Audio: cannot decode %s", path.c_str());
        return false;
    }
    m_musicPath = path;
    return true;
}

// --- Effects ---------------------------------------------------------------------------------

void Audio::preloadEffect(std::string_view name) { loadEffect(resolve(name)); }

// Returns an id for the other effect calls, or 0 when the file cannot be loaded or the backend
// gives no channel.
unsigned Audio::playEffect(std::string_view name, bool loop) {
    const std::string path = resolve(name);
    if (!loadEffect(path)) return 0;
    const int channel = m_backend->startEffect(path, loop);
    if (channel < 0) return 0;
    // A channel plays one effect at a time: an older id on it no longer means anything.
    std::erase_if(m_effectChannels, [channel](const auto& entry) { return entry.second == channel; });
    // Ids count up while channels are reused. If id 7 played on channel 2 and id 8 now takes it,
    // the entry for 7 is gone and stopping 7 cannot cut off 8.
    const unsigned id = m_nextEffectId++;
    m_effectChannels[id] = channel;
    return id;
}

// Does nothing for an unknown id, such as 0 or one whose channel has been taken over.
template <class Fn>
void Audio::forEffect(unsigned id, Fn fn) {
    const auto it = m_effectChannels.find(id);
    if (it != m_effectChannels.end()) fn(it->second);
}

void Audio::stopEffect(unsigned id) {
    forEffect(id, [this](int channel) { m_backend->stopEffect(channel); });
    m_effectChannels.erase(id);
}

void Audio::pauseEffect(unsigned id) {
    forEffect(id, [this](int channel) { m_backend->pauseEffect(channel); });
}

void Audio::resumeEffect(unsigned id) {
    forEffect(id, [this](int channel) { m_backend->resumeEffect(channel); });
}

void Audio::stopAllEffects() {
    for (const auto& [id, channel] : m_effectChannels) m_backend->stopEffect(channel);
    m_effectChannels.clear();
}

void Audio::pauseAllEffects() {
    for (const auto& [id, channel] : m_effectChannels) m_backend->pauseEffect(channel);
}

void Audio::resumeAllEffects() {
    for (const auto& [id, channel] : m_effectChannels) m_backend->resumeEffect(channel);
}

void Audio::unloadEffect(std::string_view name) {
    const std::string path = FileUtils::getInstance().fullPathForFilename(name);
    // Only an effect that is marked as loaded reaches the backend; erasing the mark makes the next
    // play load it again.
    if (m_loadedEffects.erase(path)) m_backend->unloadEffect(path);
}

void Audio::setEffectsVolume(float volume) {
    // The clamped value is kept so that setBackend() can apply it to a new backend.
    m_effectsVolume = clampVolume(volume);
    m_backend->setEffectsVolume(m_effectsVolume);
}

// --- Background music ------------------------------------------------------------------------

void Audio::preloadBackgroundMusic(std::string_view name) {
    if (m_music != MusicState::Stopped) return;  // loading would cut the playing track
    loadMusic(resolve(name));
}

void Audio::playBackgroundMusic(std::string_view name, bool loop) {
    // Stops first because loading replaces the current track. The old music therefore ends even
    // when the new name cannot be loaded.
    stopBackgroundMusic();
    if (!loadMusic(resolve(name))) return;
    m_backend->startMusic(loop);
    m_music = MusicState::Playing;
}

void Audio::stopBackgroundMusic() {
    if (m_music == MusicState::Stopped) return;
    m_backend->stopMusic();
    m_music = MusicState::Stopped;
}

void Audio::pauseBackgroundMusic() {
    // Asking through isBackgroundMusicPlaying() notices a track that has already ended, which then
    // becomes Stopped rather than Paused.
    if (!isBackgroundMusicPlaying()) return;
    m_backend->pauseMusic();
    m_music = MusicState::Paused;
}

void Audio::resumeBackgroundMusic() {
    if (m_music != MusicState::Paused) return;
    m_backend->resumeMusic();
    m_music = MusicState::Playing;
}

bool Audio::isBackgroundMusicPlaying() {
    // The backend is polled for the end of a track, so m_music may still say Playing until this is
    // called.
    if (m_music == MusicState::Playing && m_backend->musicEnded()) m_music = MusicState::Stopped;
    return m_music == MusicState::Playing;
}

void Audio::setBackgroundMusicVolume(float volume) {
    m_musicVolume = clampVolume(volume);
    m_backend->setMusicVolume(m_musicVolume);
}

}  // namespace engine
