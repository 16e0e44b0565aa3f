// SdlAudio: SDL2_mixer chunks for effects (cached by path) and one streamed Mix_Music.
#include "engine/sdl/SdlAudio.h"

#include "engine/Log.h"
#include "engine/NullAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

namespace engine {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
// SDL_mixer counts this in sample frames, not bytes: 1024 / 44100 is about 23 ms of sound per
// buffer.
constexpr int kChunkBytes = 1024;
constexpr int kEffectChannels = 16;

// Scales 0..1 to SDL_mixer's 0..128, rounding to nearest: 0.7 gives 89.6, which becomes 90.
int mixVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f); }

class SdlAudio : public AudioBackend {
public:
    // Undoes createSdlAudio in reverse. Playback stops first, since the mixer reads chunk memory
    // while it plays, and sounds are freed before the device closes.
    ~SdlAudio() override {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [path, chunk] : m_chunks) Mix_FreeChunk(chunk);
        if (m_music) Mix_FreeMusic(m_music);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool loadEffect(const std::string& path) override {
        // Loading again would replace the pointer of a chunk that may still be playing and that
        // nothing else would free.
        if (m_chunks.count(path)) return true;
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) return false;
        m_chunks[path] = chunk;
        return true;
    }

    void unloadEffect(const std::string& path) override {
        const auto it = m_chunks.find(path);
        if (it == m_chunks.end()) return;
        for (int channel = 0; channel < kEffectChannels; ++channel) {
            // Each channel still holding this chunk must stop before the memory goes; other
            // effects play on.
            if (Mix_GetChunk(channel) == it->second) Mix_HaltChannel(channel);
        }
        Mix_FreeChunk(it->second);
        m_chunks.erase(it);
    }

    // Returns -1 when the path is not loaded, and also when all 16 channels are busy.
    int startEffect(const std::string& path, bool loop) override {
        const auto it = m_chunks.find(path);
        if (it == m_chunks.end()) return -1;
        // The last argument counts repeats after the first play: 0 plays once, -1 repeats without
        // end.
        return Mix_PlayChannel(-1, it->second, loop ? -1 : 0);
    }

    // SDL_mixer takes -1 as all channels, so the -1 of a failed start must not be passed to these
    // three.
    void stopEffect(int channel) override { Mix_HaltChannel(channel); }
    void pauseEffect(int channel) override { Mix_Pause(channel); }
    void resumeEffect(int channel) override { Mix_Resume(channel); }
    void setEffectsVolume(float volume) override { Mix_Volume(-1, mixVolume(volume)); }

    // The old music goes even if the new file fails to load; m_music is then null and startMusic
    // does nothing.
    bool loadMusic(const std::string& path) override {
        Mix_HaltMusic();
        if (m_music) Mix_FreeMusic(m_music);
        m_music = Mix_LoadMUS(path.c_str());
        return m_music != nullptr;
    }

    void startMusic(bool loop) override {
        // Unlike the repeat count of effects, this one counts plays, so 1 is a single pass.
        if (m_music) Mix_PlayMusic(m_music, loop ? -1 : 1);
    }
    void stopMusic() override { Mix_HaltMusic(); }
    void pauseMusic() override { Mix_PauseMusic(); }
    void resumeMusic() override { Mix_ResumeMusic(); }
    // Paused music still counts as playing, so a pause is not taken for the end. Before the first
    // start and after a stop this is true.
    bool musicEnded() const override { return !Mix_PlayingMusic(); }
    void setMusicVolume(float volume) override { Mix_VolumeMusic(mixVolume(volume)); }

private:
    std::map<std::string, Mix_Chunk*> m_chunks;
    Mix_Music* m_music = nullptr;
};

}  // namespace

// Callers get a working backend even without a device: the silent one accepts the same calls.
std::unique_ptr<AudioBackend> createSdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warn("Audio: no audio device (%s); playing silently", SDL_GetError());
        return NullAudio::silent();
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kChunkBytes) != 0) {
        Log::warn("Audio: no audio device (%s); playing silently", Mix_GetError());
        // No SdlAudio exists yet whose destructor would clean up, so the steps so far are undone
        // here.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return NullAudio::silent();
    }
    // Must equal the range that unloadEffect searches.
    Mix_AllocateChannels(kEffectChannels);
    return std::make_unique<SdlAudio>();
}

}  // namespace engine
