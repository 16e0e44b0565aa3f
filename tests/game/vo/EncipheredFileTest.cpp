// The five save files when what is on disk is not a file the game wrote: damaged files are set
// aside (never deleted, never over an earlier kept copy) and the game starts that file afresh;
// a file that cannot be opened is left alone and never saved over. Both say so.
#include "ProfileFixture.h"

#include "app/GameSettings.h"
#include "engine/MessageBox.h"
#include "net/CMyUtils.h"
#include "vo/ConfigData.h"
#include "vo/CurAccount.h"
#include "vo/EncipheredFile.h"
#include "vo/EndlessData.h"
#include "vo/SaveRecords.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>

using profiletest::ProfileFixture;

namespace {

// One save file: where it lives, its size and record, its key, and its owner's load and save.
struct SaveFile {
    const char* name;
    std::string path;
    // The file is larger than the record: the cipher output takes the record rounded up to 16
    // bytes plus 16 more, and zeros fill the rest. A main record of 768 bytes gives 784 of the
    // 2048.
    std::size_t fileSize;
    std::size_t recordSize;
    Setting key;
    // Both functions capture the fixture and act on its own members, so an entry must not outlive
    // the test that asked for it.
    std::function<void()> load;
    std::function<bool()> save;
    // Start of the expected box text, up to the space before the line number. That space matters:
    // without it the text for InitConfig would also match a box from InitConfig1 or InitConfig2.
    const char* boxSource;
};

}  // namespace

class EncipheredFileRecovery : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        // The box records are shared by the whole process, so boxes from an earlier test would
        // otherwise satisfy assertBoxShown.
        engine::MessageBoxes::clearRecords();
    }
    std::string named(const char* number) const { return m_writable.path() + CMyUtils::md5hashfile(number); }

    // Built on request, since the paths need the writable folder that SetUp prepares. The first
    // three entries share one ConfigData, each through its own load and save pair.
    std::vector<SaveFile> files() {
        return {
            {"main", named("qlt47"), 2048, 768, Setting::ProfileKey, [this] { profile.InitConfig(); },
             [this] { return profile.SaveConfig(); }, "Classes/vo/ConfigData function:InitConfig "},
            {"second", named("qlt48"), 2048, 16, Setting::ProfileKey, [this] { profile.InitConfig1(); },
             [this] { return profile.SaveConfig1(); }, "Classes/vo/ConfigData function:InitConfig1 "},
            {"third", named("qlt49"), 2048, 16, Setting::ProfileKey, [this] { profile.InitConfig2(); },
             [this] { return profile.SaveConfig2(); }, "Classes/vo/ConfigData function:InitConfig2 "},
            {"snapshot", named("qlt40"), 4096, 2836, Setting::SnapshotKey, [this] { snapshot.InitLastFightData(); },
             [this] { return snapshot.SaveCurFightData(); }, "Classes/vo/EndlessModeData function:InitLastFightData "},
            {"account", m_writable.path() + "UserAccountData", 1024, 81, Setting::AccountKey,
             [this] { account.InitAccountFile(); }, [this] { return account.SaveAccountFile(); },
             "Classes/vo/CurAccountFile function:InitAccountFile "},
        };
    }
    // Judges the bytes now on disk, not what the owner holds in memory, with the sizes and key of
    // that entry.
    bool intact(const SaveFile& f) const {
        const std::string bytes = readFile(f.path);
        return EncipheredFile::Intact(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), f.fileSize,
                                      f.recordSize, EncipheredFile::KeyFromText(GameSettings::get(f.key)));
    }
    // Compares only the beginning of the text, because rfind with position 0 can match nowhere
    // else. The line number that ends the text may therefore change freely.
    bool assertBoxShown(const char* source) const {
        for (const auto& record : engine::MessageBoxes::records())
            if (record.title == "Assert error" && record.text.rfind(source, 0) == 0) return true;
        return false;
    }

    ConfigData profile;
    EndlessData snapshot;
    CurAccount account;
};

TEST_F(EncipheredFileRecovery, ADamagedFileIsSetAsideAndTheFileStartsAfresh) {
    // A fixed seed gives the same noise on each run, so a failure can be repeated.
    std::mt19937 random(11);
    for (const SaveFile& f : files()) {
        SCOPED_TRACE(f.name);
        f.load();  // writes a good file to damage
        ASSERT_TRUE(intact(f));
        const std::string good = readFile(f.path);
        std::string noise(f.fileSize, '\0');
        for (char& c : noise) c = static_cast<char>(random());
        // Right size and right layout, but enciphered with another key, so the size alone cannot
        // give it away.
        const std::vector<uint8_t> foreign =
            EncipheredFile::Encode(ByteRecord(f.recordSize), f.fileSize, EncipheredFile::KeyFromText("another key"));
        // The last byte of the file lies in the zeros after the cipher output. The record would
        // still decipher, yet the file must count as damaged.
        std::string tail = good;
        tail.back() = '\x01';

        struct Damage {
            const char* name;
            std::string bytes;
        } damages[] = {
            {"empty", ""},
            {"one byte short", good.substr(0, good.size() - 1)},
            {"one byte long", good + '\0'},
            {"noise of the right size", noise},
            {"written with another key", std::string(foreign.begin(), foreign.end())},
            {"bytes after the cipher output", tail},
        };
        std::vector<std::string> kept;
        // The damages build on each other: each one overwrites the fresh file that the round
        // before left, while the copies set aside pile up beside it.
        for (const Damage& d : damages) {
            SCOPED_TRACE(d.name);
            engine::MessageBoxes::clearRecords();
            writeFile(f.path, d.bytes);
            f.load();
            EXPECT_TRUE(assertBoxShown(f.boxSource));
            EXPECT_TRUE(intact(f)) << "a fresh file is written in its place";
            EXPECT_TRUE(f.save()) << "the game goes on saving";
            // The first copy has no number and later ones count from 1. With six damages the names
            // run from .damaged through .damaged1 to .damaged5, as kept.size() is read before the
            // new name is added.
            kept.push_back(kept.empty() ? f.path + ".damaged" : f.path + ".damaged" + std::to_string(kept.size()));
            EXPECT_EQ(readFile(kept.back()), d.bytes) << "kept whole, and no earlier copy is overwritten";
        }
        // Checked again after the last round, because a later load could have replaced a copy that
        // was right when it was made. kept and damages share their index.
        for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(readFile(kept[i]), damages[i].bytes) << kept[i];
    }
}

TEST_F(EncipheredFileRecovery, AFileThatCannotBeOpenedIsNeverSavedOverAndSaysSo) {
    for (const SaveFile& f : files()) {
        SCOPED_TRACE(f.name);
        std::filesystem::create_directory(f.path);  // exists, but cannot be read as a file
        engine::MessageBoxes::clearRecords();
        f.load();
        EXPECT_TRUE(assertBoxShown(f.boxSource));
        // The failed load has to block the save as well, or a profile started from nothing would
        // replace data that may still be good.
        EXPECT_FALSE(f.save());
        EXPECT_TRUE(std::filesystem::is_directory(f.path));
        EXPECT_FALSE(std::filesystem::exists(f.path + ".damaged")) << "what cannot be read is not moved either";
    }
}

TEST_F(EncipheredFileRecovery, AnUnreadableProfileRegistersNoSecondAccount) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> prepare;
        // Whether the load should leave the profile marked as a new player. A missing or damaged
        // file starts afresh and does; one that cannot be opened may still hold an account, so it
        // does not.
        bool newPlayer;
    } cases[] = {
        {"missing", [](const std::string&) {}, true},
        {"damaged", [this](const std::string& path) { writeFile(path, "junk"); }, true},
        {"cannot be opened", [](const std::string& path) { std::filesystem::create_directory(path); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a free path: the case before leaves a freshly written file there, and
        // create_directory cannot make a folder over a file.
        std::filesystem::remove_all(named("qlt47"));
        c.prepare(named("qlt47"));
        ConfigData fresh;
        // The result is false in all three cases, so only the new-player flag tells them apart.
        EXPECT_FALSE(fresh.InitConfig());
        EXPECT_EQ(fresh.GetIsNewPlayer(), c.newPlayer);
    }
}

TEST_F(EncipheredFileRecovery, AWholeFileOfTheRightKeyLoads) {
    profile.InitConfig();
    profile.AddCoin(77, "");
    ASSERT_TRUE(profile.SaveConfig());
    // Cleared after the first load and save, so the empty list below speaks for the second load
    // alone.
    engine::MessageBoxes::clearRecords();
    ConfigData again;
    EXPECT_TRUE(again.InitConfig());
    EXPECT_EQ(again.getSilver(), 77u);
    EXPECT_TRUE(engine::MessageBoxes::records().empty());
    EXPECT_FALSE(std::filesystem::exists(named("qlt47") + ".damaged"));
}
