/*
 * Sits between the game and the audio engine, turning sound ids into file names, choosing the
 * patched copy of a file where there is one, and applying the mute switches. Ids go through the
 * sound table and names through findFile before the engine sees them. Background music is tracked
 * by three pieces of state: the track last asked for, the track last handed to the engine, and
 * whether music is wanted at all. PlayMusic records its request even while muted, and SetMuteMusic
 * later compares these to decide between resuming, starting and staying silent.
 */
#include "app/CSound.h"

#include "app/CSingleton.h"
#include "engine/Audio.h"
#include "krDataInfo/CAllInfoData.h"
#include "krPatch/PatchPath.h"
#include "net/CMyUtils.h"

namespace {

// Both ends are included, so the preload loop tries 41 ids; gaps in the sound table are skipped
// there.
constexpr CSndEnum kFirstBattleEffect = 2000000;
constexpr CSndEnum kLastBattleEffect = 2000040;

// The manager lives until Destroy; it is never torn down implicitly at exit, when the audio
// engine may already be gone.
CSound* g_instance = nullptr;

engine::Audio& audio() { return engine::Audio::getInstance(); }

// Can yield null for an id without a name, so callers check the result before building a string
// from it.
const char* soundFile(CSndEnum id) { return CSingleton<CAllInfoData>::instance()->GetSoundFileName(id); }

}  // namespace

float CSound::m_fMusiceVolume = 0.5f;

CSound* CSound::GetInstance() {
    if (!g_instance) g_instance = new CSound();
    return g_instance;
}

void CSound::Destroy() {
    delete g_instance;
    g_instance = nullptr;
}

CSound::CSound() : m_pPreloadList(engine::IntDictionary::create()) { audio().setEffectsVolume(1.0f); }

// The disk is checked on each call and nothing is cached, so a file that a patch adds during the
// run is picked up the next time its sound is requested.
std::string CSound::findFile(const std::string& name) {
    const std::string patched = PatchFolder(CMyUtils::Instance()->getWritablePathForGame()) + name;
    return CMyUtils::isFileExist(patched) ? patched : name;
}

void CSound::PreloadSound() {
    // Ids already in the list keep their entry, so a repeated call adds just those the table could
    // not name before. The loop below then hands the whole list to the engine again.
    for (CSndEnum id = kFirstBattleEffect; id <= kLastBattleEffect; ++id) {
        const char* name = soundFile(id);
        if (name && !m_pPreloadList->contains(id)) m_pPreloadList->set(id, engine::String::create(name));
    }
    for (const auto& [id, name] : *m_pPreloadList) PreloadSound(static_cast<engine::String*>(name.get())->getString());
}

void CSound::PreloadSound(const std::string& name) { audio().preloadEffect(findFile(name)); }

void CSound::PlaySound(CSndEnum id) {
    if (const char* name = soundFile(id)) PlaySound(std::string(name));
}

void CSound::PlaySound(const std::string& name) {
    // An effect requested while muted is dropped, not queued; unmuting does not play it later.
    if (m_bMuteSound) return;
    audio().playEffect(findFile(name));
}

void CSound::PlayMusic(const std::string& name) {
    if (m_strCurMusic == name && audio().isBackgroundMusicPlaying()) return;
    // The request is recorded before the mute check so that SetMuteMusic(false) knows which track
    // to start.
    m_strCurMusic = name;
    m_bMusicWanted = true;
    if (m_bMuteMusic) return;
    startMusic();
}

// Ids are not supported for music: this overload accepts one and does nothing.
void CSound::PlayMusic(int) {}

void CSound::startMusic() {
    // The base volume is applied at each start, which discards any factor set earlier through
    // setMusiceVolume.
    audio().setBackgroundMusicVolume(m_fMusiceVolume);
    audio().playBackgroundMusic(findFile(m_strCurMusic), true);
    m_strLoadedMusic = m_strCurMusic;
}

void CSound::StopMusic() {
    // A stop asked for while muted still means no track should start on unmuting.
    m_bMusicWanted = false;
    // While muted the engine is left alone; the cleared flag is what keeps the track from coming
    // back.
    if (!m_bMuteMusic) audio().stopBackgroundMusic();
}

void CSound::StopSound() {
    if (!m_bMuteSound) audio().stopAllEffects();
}

void CSound::PauseMusic() {
    if (!m_bMuteMusic) audio().pauseBackgroundMusic();
}

void CSound::ResumeMusic() {
    if (!m_bMuteMusic) audio().resumeBackgroundMusic();
}

void CSound::ApplicationPause(bool pauseMusic) {
    if (!m_bMuteMusic && pauseMusic) audio().pauseBackgroundMusic();
    // Effects are paused whatever the mute state or argument, while music is paused only if
    // unmuted and asked for.
    audio().pauseAllEffects();
}

void CSound::ApplicationResume() {
    if (!m_bMuteMusic) audio().resumeBackgroundMusic();
    if (!m_bMuteSound) audio().resumeAllEffects();
}

void CSound::SetMuteSound(bool mute) {
    m_bMuteSound = mute;
    // Effects are stopped, not paused, so unmuting has nothing to resume.
    if (mute) audio().stopAllEffects();
}

void CSound::SetMuteMusic(bool mute) {
    if (mute) {
        // Repeating the mute does not pause the engine a second time.
        if (!m_bMuteMusic) audio().pauseBackgroundMusic();
        m_bMuteMusic = true;
        return;
    }
    m_bMuteMusic = false;
    if (!m_bMusicWanted || m_strCurMusic.empty()) return;
    // Resuming keeps the playing position, so it is tried first when the engine was last given
    // this same track. The check after it catches a track that no longer plays, which then starts
    // from the beginning.
    if (m_strLoadedMusic == m_strCurMusic) {
        audio().resumeBackgroundMusic();
        if (audio().isBackgroundMusicPlaying()) return;
    }
    // The wanted track was asked for while muted, or its loaded copy was stopped: start it.
    startMusic();
}

void CSound::setMusiceVolume(float factor) { audio().setBackgroundMusicVolume(m_fMusiceVolume * factor); }

void CSound::PauseMusicViolence() {
    // The track name is kept, so this flag alone stops a later unmute from starting the track.
    m_bMusicWanted = false;
    audio().stopBackgroundMusic();
}

bool CSound::IsPlayingBackMusic() { return audio().isBackgroundMusicPlaying(); }
