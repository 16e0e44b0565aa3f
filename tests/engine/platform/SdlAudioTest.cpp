// The SDL2_mixer device, opened on SDL's dummy audio driver (no sound card needed).
#include "engine/Audio.h"
#include "engine/FileUtils.h"
#include "engine/NullAudio.h"
#include "engine/SdlAudio.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

using namespace engine;

namespace {

// 0.1 s of 16-bit mono silence at 22,050 Hz.
std::string silentWav() {
    const std::uint32_t samples = 2205, dataBytes = samples * 2;
    std::string wav = "RIFF";
    auto put32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) wav += static_cast<char>((v >> (8 * i)) & 0xff); };
    auto put16 = [&](std::uint16_t v) { wav += static_cast<char>(v & 0xff); wav += static_cast<char>(v >> 8); };
    put32(36 + dataBytes);
    wav += "WAVEfmt ";
    put32(16); put16(1); put16(1); put32(22050); put32(22050 * 2); put16(2); put16(16);
    wav += "data";
    put32(dataBytes);
    wav.append(dataBytes, '\0');
    return wav;
}

TEST(SdlAudio, PlaysDecodableFilesAndRefusesBrokenOnes) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    testsupport::TempDir dir;
    dir.write("sfx/tick.wav", silentWav());
    dir.write("sfx/broken.wav", "not a sound at all");
    FileUtils::getInstance().setResourceRoot(dir.path());
    testsupport::LogCapture log;

    auto backend = createSdlAudio();
    ASSERT_EQ(dynamic_cast<NullAudio*>(backend.get()), nullptr) << "the dummy driver should open";
    Audio audio(std::move(backend));
    EXPECT_NE(audio.playEffect("sfx/tick.wav"), 0u);
    EXPECT_EQ(audio.playEffect("sfx/broken.wav"), 0u);
    EXPECT_EQ(audio.playEffect("sfx/broken.wav"), 0u);
    EXPECT_EQ(log.count("cannot decode"), 1);

    audio.playBackgroundMusic("sfx/tick.wav");
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.stopBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
}

TEST(SdlAudio, FallsBackToSilenceWithoutADevice) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testsupport::LogCapture log;
    auto backend = createSdlAudio();
    EXPECT_NE(dynamic_cast<NullAudio*>(backend.get()), nullptr);
    EXPECT_EQ(log.count("no audio device"), 1);
}

}  // namespace
