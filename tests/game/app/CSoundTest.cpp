/*
 * Drives the sound manager and then reads back what reached a recording audio backend, so each
 * check is a count of operations or the path of the latest one. The fixture writes tiny sound
 * files and a three-row sound table into the headless app's resource folder, installs the backend,
 * and fetches the manager last. The table stays on disk until a test loads it. Teardown destroys
 * the manager and unloads the table, so mute switches, the current track and loaded rows do not
 * carry over into the next test.
 */
#include "SoundTable.h"
#include "app/CSingleton.h"
#include "app/CSound.h"
#include "krDataInfo/CAllInfoData.h"
#include "net/CMyUtils.h"
#include "support/HeadlessApp.h"

#include "engine/Audio.h"
#include "engine/NullAudio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

class CSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The raw pointer has to be taken before the move, because the unique_ptr is empty
        // afterwards. The engine's Audio then owns the backend, and the fixture's pointer is valid
        // only while that backend stays installed.
        auto backend = std::make_unique<engine::NullAudio>();
        audio = backend.get();
        engine::Audio::getInstance().setBackend(std::move(backend));
        for (const char* file : {"Music/TownSceneBg001.mp3", "Music/FightSceneBg001.mp3", "sound/click.wav",
                                 "sound/hit.wav", "sound/skill.wav", "sound/voice.wav"}) {
            app.resources().write(file, "RIFF");
        }
        // This only writes the file; nothing is in memory until loadTable runs, which lets one
        // test check ids before the table is there.
        app.resources().write("data/Sound.KRD", shelltest::soundTableBytes({{1000001, "sound/click.wav"},
                                                                             {2000001, "sound/hit.wav"},
                                                                             {2000005, "sound/skill.wav"}}));
        sound = CSound::GetInstance();
        // Forgets the calls recorded while the manager was being set up, so count() starts from
        // zero in the test body.
        audio->clear();
    }
    void TearDown() override {
        CSound::Destroy();
        CSingleton<CAllInfoData>::instance()->Unload();
    }

    // A failed ASSERT here leaves only this helper; the test is marked failed but its body goes
    // on.
    void loadTable() { ASSERT_TRUE(CSingleton<CAllInfoData>::instance()->Load()); }
    int count(const std::string& op) const {
        const auto ops = audio->ops();
        return static_cast<int>(std::count(ops.begin(), ops.end(), op));
    }
    // Walks the calls from newest to oldest. When the operation never happened the result is an
    // empty string, in which find() reports npos, so the path checks fail instead of passing by
    // accident.
    std::string lastPath(const std::string& op) const {
        for (auto it = audio->calls().rbegin(); it != audio->calls().rend(); ++it) {
            if (it->op == op) return it->path;
        }
        return "";
    }

    testsupport::HeadlessApp app;
    engine::NullAudio* audio = nullptr;
    CSound* sound = nullptr;
};

}  // namespace

TEST_F(CSoundTest, TheTrackAlreadyPlayingIsNotRestarted) {
    sound->PlayMusic("Music/TownSceneBg001.mp3");
    sound->PlayMusic("Music/TownSceneBg001.mp3");
    EXPECT_EQ(count("startMusicLooping"), 1);
    // With the volume factor untouched the backend volume is 0.5; MusicVolumeFactor below shows
    // the factor being multiplied onto this.
    EXPECT_FLOAT_EQ(engine::Audio::getInstance().backgroundMusicVolume(), 0.5f);
    // Stopping also forgets the track, so the same name counts as new and is started a second
    // time.
    sound->StopMusic();
    sound->PlayMusic("Music/TownSceneBg001.mp3");
    EXPECT_EQ(count("startMusicLooping"), 2);
    EXPECT_TRUE(sound->IsPlayingBackMusic());
}

TEST_F(CSoundTest, MutedMusicRemembersTheTrackAndUnmutingStartsIt) {
    sound->SetMuteMusic(true);
    sound->PlayMusic("Music/TownSceneBg001.mp3");
    EXPECT_EQ(count("startMusicLooping"), 0);
    // While muted, PlayMusic only stores the name. That stored name is what unmuting starts.
    EXPECT_EQ(sound->currentMusicName(), "Music/TownSceneBg001.mp3");
    sound->SetMuteMusic(false);
    EXPECT_EQ(count("startMusicLooping"), 1);
    EXPECT_NE(lastPath("loadMusic").find("TownSceneBg001"), std::string::npos);
}

TEST_F(CSoundTest, UnmutingNeverResumesAStaleTrack) {
    sound->PlayMusic("Music/TownSceneBg001.mp3");
    sound->PauseMusic();
    sound->SetMuteMusic(true);
    sound->PlayMusic("Music/FightSceneBg001.mp3");
    sound->SetMuteMusic(false);
    // The town track was paused and then replaced by name while muted. A plain resume would bring
    // the town track back, so unmuting has to load the fight track.
    EXPECT_NE(lastPath("loadMusic").find("FightSceneBg001"), std::string::npos);
    EXPECT_EQ(count("resumeMusic"), 0);
    EXPECT_TRUE(sound->IsPlayingBackMusic());
}

TEST_F(CSoundTest, UnmutingResumesThePausedTrack) {
    sound->PlayMusic("Music/TownSceneBg001.mp3");
    sound->PauseMusic();
    sound->SetMuteMusic(true);
    sound->SetMuteMusic(false);
    // The track is still the one that was paused, so it is resumed and the start count stays at
    // the 1 from the first PlayMusic.
    EXPECT_EQ(count("resumeMusic"), 1);
    EXPECT_EQ(count("startMusicLooping"), 1);
    EXPECT_TRUE(sound->IsPlayingBackMusic());
}

TEST_F(CSoundTest, MutingPausesThePlayingTrackAndUnmutingResumesIt) {
    sound->PlayMusic("Music/TownSceneBg001.mp3");
    sound->SetMuteMusic(true);
    EXPECT_FALSE(sound->IsPlayingBackMusic());
    EXPECT_EQ(count("pauseMusic"), 1);
    sound->SetMuteMusic(true);
    EXPECT_EQ(count("pauseMusic"), 1) << "muted already";
    sound->SetMuteMusic(false);
    EXPECT_TRUE(sound->IsPlayingBackMusic());
    EXPECT_EQ(count("resumeMusic"), 1);
    EXPECT_EQ(count("startMusicLooping"), 1) << "the same track goes on";
}

TEST_F(CSoundTest, AStopWhileMutedKeepsTheTrackFromStartingOnUnmute) {
    sound->SetMuteMusic(true);
    sound->PlayMusic("Music/TownSceneBg001.mp3");
    // Clears the name remembered while muted; otherwise unmuting would start it, as in
    // MutedMusicRemembersTheTrackAndUnmutingStartsIt.
    sound->StopMusic();
    sound->SetMuteMusic(false);
    EXPECT_EQ(count("startMusicLooping"), 0);
    EXPECT_FALSE(sound->IsPlayingBackMusic());
}

TEST_F(CSoundTest, MutedEffectsAreSilentAndStopNothing) {
    loadTable();
    sound->SetMuteSound(true);
    EXPECT_EQ(count("stopEffect") + count("stopAllEffects"), 0) << "nothing was playing";
    // Emptying the log here makes the final check cover just the two plays and the stop, not the
    // muting itself.
    audio->clear();
    sound->PlaySound(1000001);
    sound->PlaySound("sound/click.wav");
    sound->StopSound();
    EXPECT_TRUE(audio->calls().empty());
}

TEST_F(CSoundTest, MutingEffectsStopsThoseThatPlay) {
    sound->PlaySound("sound/click.wav");
    ASSERT_EQ(count("startEffect"), 1);
    sound->SetMuteSound(true);
    EXPECT_EQ(count("stopEffect"), 1);
}

TEST_F(CSoundTest, EffectsByIdGoThroughTheSoundTable) {
    sound->PlaySound(1000001);
    EXPECT_EQ(count("startEffect"), 0) << "no table loaded yet";
    loadTable();
    sound->PlaySound(1000001);
    // This id has no row in the table and starts nothing, so the total is 0 before loading, 1 for
    // the click and 0 for this one.
    sound->PlaySound(1234567);
    EXPECT_EQ(count("startEffect"), 1);
    EXPECT_NE(lastPath("startEffect").find("sound/click.wav"), std::string::npos);
}

TEST_F(CSoundTest, AFolderInThePatchPlaceIsNoCopy) {
    // Puts a directory where the patched file would be. A lookup that only asked whether the path
    // exists would pick it and try to load a folder as music.
    std::filesystem::create_directories(app.writable().path() + "patch/Music/TownSceneBg001.mp3");
    sound->PlayMusic("Music/TownSceneBg001.mp3");
    // rfind with position 0 can match only at the very start, so a result of 0 means the path
    // begins with the resource folder.
    EXPECT_EQ(lastPath("loadMusic").rfind(app.resources().path(), 0), 0u) << lastPath("loadMusic");

    // Writing a/file.wav also creates the folder a, so the second row names something that exists
    // but is not a file and must be reported as false.
    struct Case {
        std::string path;
        bool exists;
    } cases[] = {
        {app.writable().write("a/file.wav", "RIFF"), true},
        {app.writable().path() + "a", false},
        {app.writable().path() + "a/missing.wav", false},
    };
    for (const Case& c : cases) EXPECT_EQ(CMyUtils::isFileExist(c.path), c.exists) << c.path;
}

TEST_F(CSoundTest, APatchedCopyIsPreferred) {
    app.writable().write("Music/FightSceneBg001.mp3", "RIFF");  // beside the saves: no patch put it there
    sound->PlayMusic("Music/FightSceneBg001.mp3");
    EXPECT_EQ(lastPath("loadMusic").rfind(app.resources().path(), 0), 0u) << lastPath("loadMusic");
    const std::string copy = app.writable().write("patch/Music/TownSceneBg001.mp3", "RIFF");
    sound->PlayMusic("Music/TownSceneBg001.mp3");
    EXPECT_EQ(lastPath("loadMusic"), copy);
    sound->PlaySound("sound/click.wav");
    // Only the town track has a copy under patch, so the click still comes from the resource
    // folder: the choice is made file by file.
    EXPECT_EQ(lastPath("startEffect").rfind(app.resources().path(), 0), 0u);
}

TEST_F(CSoundTest, PreloadingTwiceLoadsEachBattleEffectOnce) {
    loadTable();
    sound->PreloadSound();
    sound->PreloadSound();
    // Two loads for a table of three rows: only part of it is preloaded. 2000005 belongs to that
    // part, since playing it next adds no load.
    EXPECT_EQ(count("loadEffect"), 2);
    sound->PlaySound(2000005);
    EXPECT_EQ(count("loadEffect"), 2) << "already preloaded";
    // This path has no row in the table, so preloading by path works without one and brings the
    // total to 3.
    sound->PreloadSound(std::string("sound/voice.wav"));
    EXPECT_EQ(count("loadEffect"), 3);
}

TEST_F(CSoundTest, ApplicationPauseAndResumeRespectTheMutes) {
    sound->PlayMusic("Music/TownSceneBg001.mp3");
    sound->PlaySound("sound/click.wav");
    sound->ApplicationPause(true);
    EXPECT_EQ(count("pauseMusic"), 1);
    EXPECT_EQ(count("pauseEffect"), 1);
    sound->ApplicationResume();
    EXPECT_EQ(count("resumeMusic"), 1);
    EXPECT_EQ(count("resumeEffect"), 1);

    sound->SetMuteMusic(true);
    // Muting a playing track is itself a pause, so the count has already grown. Taking it here
    // isolates what the application pause adds, which must be nothing.
    const int pausesWhenMuted = count("pauseMusic");
    sound->ApplicationPause(true);
    sound->ApplicationResume();
    EXPECT_EQ(count("pauseMusic"), pausesWhenMuted);
    EXPECT_EQ(count("resumeMusic"), 1);
}

TEST_F(CSoundTest, MusicVolumeFactor) {
    sound->setMusiceVolume(0.5f);
    // The factor scales the base volume of 0.5, so 0.5 * 0.5 gives 0.25.
    EXPECT_FLOAT_EQ(engine::Audio::getInstance().backgroundMusicVolume(), 0.25f);
}

TEST_F(CSoundTest, ViolentPauseStopsEvenWhenMuted) {
    sound->PlayMusic("Music/TownSceneBg001.mp3");
    sound->SetMuteMusic(true);
    // Muting has already paused the track, yet this call must still take effect. After a plain
    // PauseMusic unmuting would resume the track; after this one it stays silent.
    sound->PauseMusicViolence();
    EXPECT_FALSE(sound->IsPlayingBackMusic());
    sound->SetMuteMusic(false);
    EXPECT_FALSE(sound->IsPlayingBackMusic());
}
