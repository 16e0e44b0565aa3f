// The one sound manager: short effects by sound-table id or file name, one looping background
// track, and two mute switches (kept in memory; the profile holds the player's settings).
// A copy of a sound file that a patch brought (in the patch folder) is preferred to the packaged one.
#pragma once

#include "engine/Containers.h"

#include <string>

// A sound id of the sound table.
using CSndEnum = int;

class CSound {
public:
    // Base volume of the background track.
    static float m_fMusiceVolume;

    // Created on first use; creation sets the effects volume to 1.
    static CSound* GetInstance();
    // Deletes the manager, if any (when the application object goes away).
    static void Destroy();

    virtual ~CSound() = default;

    // Preloads every battle effect (ids 2000000..2000040) the sound table names.
    virtual void PreloadSound();
    void PreloadSound(const std::string& name);
    // Silent when the id is unknown or the table is not loaded yet.
    void PlaySound(CSndEnum id);
    void PlaySound(const std::string& name);
    // Looping; the same track already playing is not restarted.
    void PlayMusic(const std::string& name);
    void PlayMusic(int);
    void StopMusic();
    void StopSound();
    void PauseMusic();
    void ResumeMusic();
    void ApplicationPause(bool pauseMusic);
    void ApplicationResume();
    void SetMuteSound(bool mute);
    // Muting pauses the playing track. Unmuting resumes the track last asked for, or starts it
    // when it is not loaded (it may have been asked for while muted); after a stop nothing starts.
    void SetMuteMusic(bool mute);
    bool IsMuteSound() const { return m_bMuteSound; }
    bool IsMuteMusic() const { return m_bMuteMusic; }
    // Background volume = m_fMusiceVolume * factor.
    void setMusiceVolume(float factor);
    // Stops the track even while music is muted.
    void PauseMusicViolence();
    bool IsPlayingBackMusic();
    bool isOtherMusicPlaying() { return false; }
    void AllowOherMusic() {}

    // The name of the last track asked for ("" at first), kept while muted.
    const std::string& currentMusicName() const { return m_strCurMusic; }

protected:
    CSound();

private:
    // The patch folder's copy of the file if one exists, else the name as given.
    static std::string findFile(const std::string& name);
    void startMusic();

    bool m_bMuteSound = false;
    bool m_bMuteMusic = false;
    engine::RefPtr<engine::IntDictionary> m_pPreloadList;  // sound id -> file name (String)
    std::string m_strCurMusic;
    // The track handed to the audio engine last, and whether a track is wanted at all
    // (set by PlayMusic, cleared by the stops).
    std::string m_strLoadedMusic;
    bool m_bMusicWanted = false;
};
