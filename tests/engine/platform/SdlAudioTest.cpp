// The SDL2_mixer device, opened on SDL's dummy audio driver (no sound card needed).
#include "engine/Audio.h"
#include "engine/FileUtils.h"
#include "engine/NullAudio.h"
#include "engine/sdl/SdlAudio.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <lame/lame.h>
#include <vorbis/vorbisenc.h>

#include <cstdlib>
#include <cstring>

using namespace engine;

namespace {

// 0.1 s of 16-bit mono silence at 22,050 Hz.
std::string silentWav() {
    // 22,050 Hz for 0.1 s is 2205 samples, and at two bytes each that makes 4410 data bytes.
    const std::uint32_t samples = 2205, dataBytes = samples * 2;
    std::string wav = "RIFF";
    // RIFF numbers are little-endian, so the lowest byte goes first: 22050 is 0x5622 and is
    // written as 22 56 00 00.
    auto put32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) wav += static_cast<char>((v >> (8 * i)) & 0xff); };
    auto put16 = [&](std::uint16_t v) { wav += static_cast<char>(v & 0xff); wav += static_cast<char>(v >> 8); };
    // The RIFF size leaves out the first 8 bytes of the file: a 44-byte header less 8 is 36, plus
    // 4410 data bytes gives 4446.
    put32(36 + dataBytes);
    wav += "WAVEfmt ";
    // The fmt chunk in its fixed order: chunk size 16, PCM, one channel, sample rate, bytes per
    // second (22050 * 2), bytes per sample frame, bits per sample.
    put32(16); put16(1); put16(1); put32(22050); put32(22050 * 2); put16(2); put16(16);
    wav += "data";
    put32(dataBytes);
    wav.append(dataBytes, '\0');
    return wav;
}

// 0.2 s of mono silence encoded as MP3 (the format of the game's music).
std::string silentMp3() {
    lame_global_flags* lame = lame_init();
    lame_set_in_samplerate(lame, 22050);
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    // Applies the settings above, so they have to be made before this call and encoding has to
    // come after it.
    lame_init_params(lame);
    std::vector<short> pcm(4410, 0);
    // LAME's worst case is 1.25 bytes per sample plus 7200. The second 7200 leaves room for the
    // flush: 5512 + 14400 = 19912 bytes.
    std::vector<unsigned char> out(pcm.size() * 5 / 4 + 7200 * 2);
    // With one input channel the right-hand buffer carries nothing of its own, so the same samples
    // are passed twice.
    int bytes = lame_encode_buffer(lame, pcm.data(), pcm.data(), static_cast<int>(pcm.size()), out.data(),
                                   static_cast<int>(out.size()));
    // The encoder holds back samples until a frame is full. The flush writes that tail directly
    // behind the bytes already produced.
    bytes += lame_encode_flush(lame, out.data() + bytes, static_cast<int>(out.size()) - bytes);
    lame_close(lame);
    // The buffer is larger than the stream, so only the bytes written are copied; clamping at 0
    // keeps a negative total from turning into a huge length.
    return std::string(reinterpret_cast<const char*>(out.data()), static_cast<std::size_t>(std::max(bytes, 0)));
}

// 0.2 s of mono silence as Ogg Vorbis.
std::string silentOgg() {
    vorbis_info info;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, 1, 22050, 0.1f);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::string out;
    ogg_page page;
    // Drains the stream through the function given: ogg_stream_flush forces out a page even when
    // it is partly filled, ogg_stream_pageout yields one only when enough data has gathered.
    const auto writePages = [&](int (*take)(ogg_stream_state*, ogg_page*)) {
        while (take(&stream, &page)) {
            out.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
            out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
        }
    };
    ogg_packet header, commentHeader, codebook;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codebook);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codebook);
    // Vorbis in Ogg requires the audio to begin on a fresh page after the three headers, so they
    // are flushed before any audio packet goes in.
    writePages(ogg_stream_flush);

    constexpr int kSamples = 4410;
    float** buffer = vorbis_analysis_buffer(&dsp, kSamples);
    std::fill(buffer[0], buffer[0] + kSamples, 0.0f);
    vorbis_analysis_wrote(&dsp, kSamples);
    // A count of zero marks the end; without it the encoder would keep waiting for more input and
    // hold back the last samples.
    vorbis_analysis_wrote(&dsp, 0);  // end of stream
    // Each block is analysed, handed to the bitrate manager and taken back as finished packets,
    // which then gather into pages.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        ogg_packet packet;
        while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
            ogg_stream_packetin(&stream, &packet);
            writePages(ogg_stream_pageout);
        }
    }
    writePages(ogg_stream_flush);

    // Torn down in reverse order of setup; the info comes last because the encoder state refers to
    // it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

TEST(SdlAudio, WavMp3AndOggPlayAsMusicAndAsEffects) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    testsupport::TempDir dir;
    const struct {
        const char* name;
        std::string bytes;
    } files[] = {{"sound/quiet.wav", silentWav()}, {"sound/quiet.mp3", silentMp3()}, {"sound/quiet.ogg", silentOgg()}};
    for (const auto& file : files) dir.write(file.name, file.bytes);
    FileUtils::getInstance().setResourceRoot(dir.path());
    testsupport::LogCapture log;
    Audio audio(createSdlAudio());
    for (const auto& file : files) {
        audio.playBackgroundMusic(file.name);
        EXPECT_TRUE(audio.isBackgroundMusicPlaying()) << file.name;
        // An id of 0 means that the effect did not start, as the broken file in the next test
        // shows.
        EXPECT_NE(audio.playEffect(file.name), 0u) << file.name;
    }
    EXPECT_EQ(log.count("cannot decode"), 0);
}

TEST(SdlAudio, PlaysDecodableFilesAndRefusesBrokenOnes) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    testsupport::TempDir dir;
    dir.write("sfx/tick.wav", silentWav());
    dir.write("sfx/broken.wav", "not a sound at all");
    FileUtils::getInstance().setResourceRoot(dir.path());
    testsupport::LogCapture log;

    auto backend = createSdlAudio();
    // Tells the real device from the silent fallback; on the fallback the checks below would prove
    // nothing about decoding.
    ASSERT_EQ(dynamic_cast<NullAudio*>(backend.get()), nullptr) << "the dummy driver should open";
    Audio audio(std::move(backend));
    EXPECT_NE(audio.playEffect("sfx/tick.wav"), 0u);
    EXPECT_EQ(audio.playEffect("sfx/broken.wav"), 0u);
    // A repeated attempt fails again but stays quiet: two refusals, one log line.
    EXPECT_EQ(audio.playEffect("sfx/broken.wav"), 0u);
    EXPECT_EQ(log.count("cannot decode"), 1);

    audio.playBackgroundMusic("sfx/tick.wav");
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();
    // Paused music counts as not playing, just as stopped music does, so this query alone cannot
    // tell the two apart.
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
    // A borrowed pointer into the object that backend owns, valid only as long as backend is.
    auto* silence = dynamic_cast<NullAudio*>(backend.get());
    ASSERT_NE(silence, nullptr);
    EXPECT_EQ(log.count("no audio device"), 1);
    backend->startEffect("hit.wav", false);
    EXPECT_TRUE(silence->calls().empty()) << "the fallback keeps no record of what it plays";
}

}  // namespace
