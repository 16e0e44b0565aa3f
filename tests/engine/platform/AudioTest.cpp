// Audio's playing state, recorded through NullAudio.
#include "engine/Audio.h"
#include "engine/FileUtils.h"
#include "engine/NullAudio.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class AudioTest : public ::testing::Test {
protected:
    // The sound files need only exist, as the null device decodes nothing. The recorder pointer
    // has to be taken before the move; Audio then owns the backend, so the pointer is good only as
    // long as audio is.
    AudioTest() {
        dir.write("sfx/hit.wav", "RIFF");
        dir.write("sfx/coin.wav", "RIFF");
        dir.write("music/town.mp3", "ID3");
        dir.write("music/battle.ogg", "OggS");
        FileUtils::getInstance().setResourceRoot(dir.path());
        auto backend = std::make_unique<NullAudio>([this] { return frame; });
        recorder = backend.get();
        audio = std::make_unique<Audio>(std::move(backend));
    }

    std::string full(const std::string& name) const { return dir.path() + name; }

    testsupport::TempDir dir;
    // Read by the backend through the lambda that captured this, so a test sets the frame stamped
    // on later calls by assigning here. Declared before audio, it also outlives the backend.
    std::uint64_t frame = 0;
    NullAudio* recorder = nullptr;
    std::unique_ptr<Audio> audio;
};

TEST_F(AudioTest, MusicPlayingStateFollowsTheCalls) {
    // Each row is a call and the state expected right after it. The rows run in order on one
    // Audio, so each depends on those before: resume gives true after a pause but false after a
    // stop.
    struct Step {
        void (Audio::*call)();
        bool playing;
    };
    const Step steps[] = {
        {&Audio::pauseBackgroundMusic, false},  {&Audio::resumeBackgroundMusic, true},
        {&Audio::stopBackgroundMusic, false},   {&Audio::resumeBackgroundMusic, false},
        {&Audio::pauseBackgroundMusic, false},  {&Audio::stopBackgroundMusic, false},
    };
    audio->playBackgroundMusic("music/town.mp3");
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        (audio.get()->*steps[i].call)();
        EXPECT_EQ(audio->isBackgroundMusicPlaying(), steps[i].playing) << "step " << i;
    }
    // Only the calls that change something reach the device.
    EXPECT_EQ(recorder->ops(), (std::vector<std::string>{"loadMusic", "startMusicLooping", "pauseMusic",
                                                         "resumeMusic", "stopMusic"}));
}

// The old track has to be stopped before the new one is loaded, and both happen in the frame of
// the second call. Passing false for looping shows in the recorded op, startMusic instead of
// startMusicLooping.
TEST_F(AudioTest, PlayingAnotherTrackStopsTheFirst) {
    audio->playBackgroundMusic("music/town.mp3");
    frame = 7;
    audio->playBackgroundMusic("music/battle.ogg", false);
    const std::vector<AudioCall> expected = {
        {0, "loadMusic", full("music/town.mp3")}, {0, "startMusicLooping"},
        {7, "stopMusic"}, {7, "loadMusic", full("music/battle.ogg")}, {7, "startMusic"},
    };
    EXPECT_EQ(recorder->calls(), expected);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
}

TEST_F(AudioTest, TrackThatEndedIsNotPlayingAndDoesNotResume) {
    audio->playBackgroundMusic("music/battle.ogg", false);
    // Stands for the track running out by itself, without a stop call from the game. Audio has to
    // notice this through the backend, and a later resume must not revive the track.
    recorder->endMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->resumeBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
}

// An id of 0 means nothing was started. The second request for the same missing effect fails again
// but adds no log entry, and the lookup fails before the device is asked for anything.
TEST_F(AudioTest, MissingFilesPlayNothingAndAreLoggedOnce) {
    testsupport::LogCapture log;
    EXPECT_EQ(audio->playEffect("sfx/none.wav"), 0u);
    EXPECT_EQ(audio->playEffect("sfx/none.wav"), 0u);
    audio->playBackgroundMusic("music/none.mp3");
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(log.count("sfx/none.wav"), 1);
    EXPECT_EQ(log.count("music/none.mp3"), 1);
    EXPECT_TRUE(recorder->calls().empty());
}

TEST_F(AudioTest, EffectsAreLoadedOnceAndControlledById) {
    const unsigned hit = audio->playEffect("sfx/hit.wav");
    const unsigned coin = audio->playEffect("sfx/coin.wav", true);
    // This id is dropped on purpose: the effect can now be reached only through the calls that act
    // on all effects.
    audio->playEffect("sfx/hit.wav");
    ASSERT_NE(hit, 0u);
    ASSERT_NE(coin, 0u);
    EXPECT_NE(hit, coin);
    // Clearing leaves just the control calls below to compare. The plays took channels 0, 1 and 2
    // in order, so the coin is on channel 1 and the first hit on channel 0.
    recorder->clear();

    audio->pauseEffect(coin);
    audio->resumeEffect(coin);
    audio->stopEffect(hit);
    audio->stopEffect(hit);  // already stopped: nothing more reaches the device
    // An id that was never handed out is ignored in the same way as a stopped one.
    audio->stopEffect(9999);
    const std::vector<AudioCall> expected = {{0, "pauseEffect", "", 1}, {0, "resumeEffect", "", 1}, {0, "stopEffect", "", 0}};
    EXPECT_EQ(recorder->calls(), expected);

    recorder->clear();
    // Two effects are still live, the coin and the second hit, so pausing and stopping give two
    // device calls each. Nothing is left for resumeAllEffects to act on.
    audio->pauseAllEffects();
    audio->stopAllEffects();
    audio->resumeAllEffects();
    EXPECT_EQ(recorder->ops(), (std::vector<std::string>{"pauseEffect", "pauseEffect", "stopEffect", "stopEffect"}));
}

TEST_F(AudioTest, VolumesAreClampedAndZeroMutes) {
    const struct {
        float given, kept;
    } cases[] = {{1.7f, 1.0f}, {-0.5f, 0.0f}, {0.3f, 0.3f}, {0.0f, 0.0f}};
    for (const auto& c : cases) {
        audio->setBackgroundMusicVolume(c.given);
        audio->setEffectsVolume(c.given);
        EXPECT_FLOAT_EQ(audio->backgroundMusicVolume(), c.kept) << c.given;
        EXPECT_FLOAT_EQ(audio->effectsVolume(), c.kept) << c.given;
        // The effects volume was set last, so the latest recorded call is that one. It shows that
        // the device is given the clamped value: 1.7 arrives as 1.0 and -0.5 as 0.
        EXPECT_FLOAT_EQ(recorder->calls().back().volume, c.kept) << c.given;
    }
}

// Without a sound device the game plays on the silent device for as long as it runs: it must
// keep nothing of the calls (a recording one grew by some 5 MiB an hour of battle).
TEST_F(AudioTest, TheSilentDeviceKeepsNoRecordOfItsCalls) {
    // Given no backend, Audio falls back to a silent NullAudio, which the cast below confirms.
    Audio ownDevice(nullptr);
    for (Audio* silent : {&Audio::getInstance(), &ownDevice}) {
        silent->playBackgroundMusic("music/town.mp3");
        for (int i = 0; i < 1000; ++i) silent->stopEffect(silent->playEffect("sfx/hit.wav"));
        auto* device = dynamic_cast<NullAudio*>(&silent->backend());
        ASSERT_NE(device, nullptr);
        EXPECT_TRUE(device->calls().empty());
        silent->stopBackgroundMusic();
    }
    EXPECT_TRUE(NullAudio::silent()->calls().empty());
}

// Its effects end at once: channels come round again, and the ids of an effect whose channel
// was reused lapse, so ids of long-finished effects do not pile up.
TEST_F(AudioTest, TheNullDeviceReusesItsChannelsAndOldIdsLapse) {
    const unsigned first = audio->playEffect("sfx/hit.wav");
    // The first effect took channel 0, and these kChannels - 1 plays fill the others, so the next
    // play has to wrap round.
    for (int i = 1; i < NullAudio::kChannels; ++i) audio->playEffect("sfx/coin.wav");
    recorder->clear();
    audio->pauseEffect(first);
    EXPECT_EQ(recorder->ops(), std::vector<std::string>{"pauseEffect"}) << "channel 0 is still the first effect's";
    audio->playEffect("sfx/hit.wav");  // on channel 0 again
    EXPECT_EQ(recorder->calls().back().channel, 0);
    recorder->clear();
    // Were the old id still mapped to channel 0, these calls would pause and stop the newer effect
    // that now holds it.
    audio->pauseEffect(first);
    audio->stopEffect(first);
    EXPECT_TRUE(recorder->calls().empty()) << "the first effect's id lapsed with its channel";
}

}  // namespace
