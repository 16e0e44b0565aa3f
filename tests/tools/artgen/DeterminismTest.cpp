// Same manifest, same bytes: whatever the thread count, and the same as the build's own run.
#include "Generator.h"
#include "PackFiles.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <set>

namespace artgen {
namespace {

// One picture of every look, a few sheets of each kind, some sounds and a short loop.
Manifest sample() {
    const Manifest& all = test::repositoryManifest();
    Manifest m;
    std::set<std::string> looks;
    for (const Picture& p : all.pictures)
        if (looks.insert(p.look).second) m.pictures.push_back(p);
    for (const Sheet& s : all.sheets)
        if (s.base == "role/p001" || s.base == "role/p214" || s.base == "effect/e005" || s.base == "TownDialog/numberSet")
            m.sheets.push_back(s);
    m.sounds.assign(all.sounds.begin(), all.sounds.begin() + 4);
    Music loop = all.music.front();
    loop.file = "Music/Sample.mp3";
    loop.bars = 2;
    m.music.push_back(loop);
    return m;
}

TEST(DeterminismTest, ThreadCountDoesNotChangeTheBytes) {
    const Manifest m = sample();
    testsupport::TempDir one, many;
    const GenerateReport a = generate(m, one.path(), 1);
    const GenerateReport b = generate(m, many.path(), 3);
    EXPECT_EQ(a.files, b.files);
    EXPECT_EQ(a.bytes, b.bytes);
    for (const std::string& f : outputFiles(m)) EXPECT_EQ(test::readFile(one.path() + f), test::readFile(many.path() + f)) << f;
}

TEST(DeterminismTest, ARunMatchesTheBuildsPack) {
    Manifest m = sample();
    m.music.clear();
    testsupport::TempDir dir;
    generate(m, dir.path(), 2);
    for (const std::string& f : outputFiles(m)) {
        const std::string built = test::readFile(test::resourceRoot() + f);
        ASSERT_FALSE(built.empty()) << f;
        EXPECT_EQ(test::readFile(dir.path() + f), built) << f;
    }
}

}  // namespace
}  // namespace artgen
