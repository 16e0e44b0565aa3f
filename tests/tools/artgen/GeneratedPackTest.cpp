// The pack the build generated from the repository's manifest: every entry exists with its
// declared size and frame count, sheets parse, sounds and music have the formats the game plays.
#include "PackFiles.h"
#include "PngFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>

namespace artgen {
namespace {

using test::repositoryManifest;
using test::resourceRoot;

// Checks the finished files on disk against the manifest, entry by entry, without calling the
// painters. Each test walks one list of the shared manifest, puts the resource root before the
// entry's file name and judges what it finds there. Pictures and sheet textures go through the PNG
// reader, plists through the engine's parser, while sounds and music are judged from their raw
// bytes. The little-endian readers serve the sound test and check no bounds, so a caller must
// first know that the string reaches past the last byte read.
uint32_t le32(const std::string& b, size_t at) {
    return static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8 | static_cast<uint8_t>(b[at + 2]) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}
uint16_t le16(const std::string& b, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}

TEST(GeneratedPackTest, EveryPictureHasItsDeclaredSize) {
    for (const Picture& p : repositoryManifest().pictures) {
        const auto png = readPng(resourceRoot() + p.file());
        // The assertion ends the test at a picture that cannot be read, because the size checks
        // dereference it; a wrong size is recorded and the loop goes on.
        ASSERT_TRUE(png) << p.file();
        EXPECT_EQ(png->width(), p.width) << p.file();
        EXPECT_EQ(png->height(), p.height) << p.file();
    }
}

TEST(GeneratedPackTest, EverySheetParsesAndHoldsEveryFrameAtItsSize) {
    for (const Sheet& s : repositoryManifest().sheets) {
        const auto sheet = test::parseSheet(test::readFile(resourceRoot() + s.plistFile()));
        ASSERT_TRUE(sheet) << s.plistFile();
        const auto png = readPng(resourceRoot() + s.pngFile());
        ASSERT_TRUE(png) << s.pngFile();
        EXPECT_EQ(sheet->textureFileName, std::filesystem::path(s.pngFile()).filename().string());
        // Glyphs count one each and animations add their frames below. The final comparison with
        // the map's size then catches stray frames as well as two entries sharing one name.
        size_t expected = s.glyphs.size();
        auto check = [&](const std::string& name, int w, int h) {
            const auto it = sheet->frames.find(name);
            // An assertion inside the lambda returns from the lambda alone, so after one missing
            // frame the rest are still checked.
            ASSERT_NE(it, sheet->frames.end()) << s.base << " lacks " << name;
            const engine::SpriteFrameRecord& f = it->second;
            EXPECT_EQ(f.rect.size, (engine::Size(float(w), float(h)))) << name;
            EXPECT_EQ(f.originalSize, (engine::Size(float(w), float(h)))) << name;
            EXPECT_FALSE(f.rotated) << name;
            EXPECT_LE(f.rect.origin.x + f.rect.size.width, png->width()) << name;
            EXPECT_LE(f.rect.origin.y + f.rect.size.height, png->height()) << name;
        };
        for (const Animation& a : s.animations) {
            for (int i = 0; i < a.frames; ++i) check(a.frameName(i), a.width, a.height);
            // Indices run from 0 to frames - 1, so six frames end at 0005 and a name ending in
            // 0006 must be absent.
            EXPECT_EQ(sheet->frames.count(a.frameName(a.frames)), 0u) << a.name << " has an extra frame";
            expected += static_cast<size_t>(a.frames);
        }
        for (const Glyph& g : s.glyphs) check(g.name, g.width, g.height);
        EXPECT_EQ(sheet->frames.size(), expected) << s.base;
    }
}

TEST(GeneratedPackTest, SoundsAreShortDistinctMonoWavs) {
    std::set<std::string> bodies;
    for (const Sound& s : repositoryManifest().sounds) {
        const std::string wav = test::readFile(resourceRoot() + s.file);
        // The fixed offsets below assume a 44-byte header with the samples right behind it.
        ASSERT_GE(wav.size(), 44u) << s.file;
        EXPECT_EQ(wav.substr(0, 4), "RIFF");
        EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
        EXPECT_EQ(le16(wav, 20), 1) << "PCM";
        EXPECT_EQ(le16(wav, 22), 1) << "mono";
        EXPECT_EQ(le32(wav, 24), 22050u);
        EXPECT_EQ(le16(wav, 34), 16);
        const uint32_t bytes = le32(wav, 40);
        // No chunk may follow the samples: header and data together make up the whole file.
        EXPECT_EQ(bytes + 44, wav.size());
        // One mono sample takes two bytes, so 44100 bytes last one second.
        const double seconds = bytes / 2.0 / 22050;
        const bool voice = s.file.find("/vo_") != std::string::npos;
        EXPECT_LE(seconds, voice ? 2.0 : 1.5) << s.file;
        int loud = 0;
        for (size_t i = 44; i + 1 < wav.size(); i += 2) loud += std::abs(static_cast<int16_t>(le16(wav, i))) > 3000;
        EXPECT_GT(loud, 100) << s.file << " is nearly silent";
        EXPECT_TRUE(bodies.insert(wav.substr(44)).second) << s.file << " sounds like another effect";
    }
}

TEST(GeneratedPackTest, MusicIsMp3Of30To60Seconds) {
    for (const Music& m : repositoryManifest().music) {
        const std::string mp3 = test::readFile(resourceRoot() + m.file);
        ASSERT_GT(mp3.size(), 4u) << m.file;
        // MPEG-1 layer III frame sync, 128 kbit/s, 44.1 kHz.
        EXPECT_EQ(static_cast<uint8_t>(mp3[0]), 0xFF) << m.file;
        // The mask drops the lowest bit, which only tells whether a checksum follows, so 0xFA and
        // 0xFB both pass.
        EXPECT_EQ(static_cast<uint8_t>(mp3[1]) & 0xFE, 0xFA) << m.file;
        EXPECT_EQ(static_cast<uint8_t>(mp3[2]) >> 4, 9) << "128 kbit/s";
        EXPECT_EQ((static_cast<uint8_t>(mp3[2]) >> 2) & 3, 0) << "44.1 kHz";
        // Taking length from size holds at a constant bit rate: 16000 bytes a second, so 480000 to
        // 960000 bytes pass.
        const double seconds = mp3.size() * 8.0 / 128000;
        EXPECT_GE(seconds, 30) << m.file;
        EXPECT_LE(seconds, 60) << m.file;
    }
}

}  // namespace
}  // namespace artgen
