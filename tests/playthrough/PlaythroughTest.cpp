// The game played as a player would, headless: launched as the desktop host launches it,
// registered on the local game server in this process, then the first war's levels in order
// through the town, the war board, the pre-battle choice, the loading and the battle, each award
// checked against the level's table, and the saves read back by a relaunch.
#include "GameSession.h"

#include "game/net/LocalServer.h"
#include "support/TempDir.h"
#include "support/TutorialDone.h"

#include "app/CSingleton.h"
#include "app/GameConfig.h"
#include "engine/Containers.h"
#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/CKrLevelInfo.h"
#include "krDataInfo/CKrLevelUpData.h"
#include "krDataInfo/CKrLevels.h"
#include "view/scene/TownScene.h"
#include "view/ui/SelectWarBoard.h"
#include "vo/ConfigData.h"
#include "app/KrInteger.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <cstdlib>
#include <map>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using playthrough::FoughtBattle;
using playthrough::GameSession;

constexpr int kAttemptsPerLevel = 3;
constexpr int kLastLevel = 35;  // wars 1-3
constexpr double kLongestBattleSeconds = 600;

// What the saves hold that the campaign changes, as the profile shows it.
struct Progress {
    uint32_t uid = 0;
    std::string name;
    uint32_t silver = 0;
    uint32_t honour = 0;
    int open = 0;
    std::map<int, uint8_t> stars;
    std::vector<int> unlocked;
    std::map<int, int> levels;  // upgrade level of every unlocked item
    bool operator==(const Progress&) const = default;
};

Progress progressNow() {
    const ConfigData* profile = ConfigData::GetInstance();
    Progress now{profile->getUID(),          profile->GetName(),    profile->getSilver(),    profile->getHonor(),
                 profile->GetCurChapterOpen(), profile->GetStarMap(), profile->GetUnlockedIDs(), {}};
    for (int id : now.unlocked) now.levels[id] = profile->GetCurLevelByID(id);
    return now;
}

// Every file of the save folder, by name.
std::map<std::string, std::string> saveFiles(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
    }
    return files;
}

// The silver under reward key 1 of the level's table row.
int tableReward(int level) {
    const CKrLevelInfo* row = CSingleton<CAllInfoData>::instance()->GetBattleLevelDataInfo(
        ConfigData::GetWarId(level), ConfigData::GetCurWarChapter(level));
    if (!row || !row->m_pRewards) return 0;
    int silver = 0;
    for (std::size_t i = 0; i < row->m_pRewards->count(); ++i) {
        const auto& [key, value] = row->m_pRewards->entryAt(i);
        if (const auto* amount = dynamic_cast<const KrInteger*>(value.get()); key == 1 && amount) silver += amount->getValue();
    }
    return silver;
}

// The ids whose first upgrade level the honour reaches.
std::vector<int> unlockableAt(uint32_t honour) {
    CAllInfoData* data = CSingleton<CAllInfoData>::instance();
    std::vector<int> ids;
    for (const auto& entry : *data->GetLevelUpData()->getInfo()) {
        const CKrLevels* first = data->GetLevelUp(entry.first, 1);
        if (first && static_cast<int64_t>(honour) >= first->m_iHonour) ids.push_back(entry.first);
    }
    return ids;
}

bool starOf(const Progress& progress, int level, int star) {
    auto it = progress.stars.find(level);
    return it != progress.stars.end() && ((it->second >> (star - 1)) & 1u);
}

// The awards of one battle as the level's table and the stars held before say.
void expectAwards(int level, const Progress& before, const FoughtBattle& fought) {
    const Progress after = progressNow();
    const bool firstWin = fought.outcome.win && !starOf(before, level, 1);
    int newStars = firstWin ? 1 : 0;
    for (int star = 2; star <= 5; ++star) {
        const bool dropped = fought.starCounts[static_cast<std::size_t>(star - 2)] > 0;
        if (dropped && !starOf(before, level, star)) ++newStars;
        EXPECT_EQ(starOf(after, level, star), starOf(before, level, star) || dropped) << "star " << star;
    }
    EXPECT_EQ(starOf(after, level, 1), starOf(before, level, 1) || fought.outcome.win);
    EXPECT_EQ(fought.outcome.honour, 10 * newStars);
    EXPECT_EQ(after.honour, before.honour + static_cast<uint32_t>(10 * newStars));
    const int silver = (firstWin ? tableReward(level) : 0) + fought.silverPicked;
    EXPECT_EQ(fought.outcome.silver, silver);
    EXPECT_EQ(after.silver, before.silver + static_cast<uint32_t>(silver));
    EXPECT_EQ(after.open, before.open + (firstWin && level >= before.open ? 1 : 0));
    std::vector<int> unlocked = after.unlocked;
    std::sort(unlocked.begin(), unlocked.end());
    EXPECT_EQ(unlocked, unlockableAt(after.honour));
}

struct LevelRecord {
    int level = 0;
    int attempts = 0;
    uint64_t frames = 0;
    int kills = 0;
    int silver = 0;
    int stars = 0;
    int upgrades = 0;
    bool operator==(const LevelRecord&) const = default;
};

struct Campaign {
    std::vector<LevelRecord> levels;
    Progress progress;
};

// Everything a run shows, one line a level and the profile at its end.
std::string describe(const Campaign& run) {
    std::ostringstream out;
    for (const LevelRecord& r : run.levels)
        out << "level " << r.level << ": " << r.attempts << " attempts, " << r.frames << " frames, " << r.kills
            << " kills, " << r.silver << " silver, " << r.stars << " stars, " << r.upgrades << " upgrades\n";
    out << "silver " << run.progress.silver << ", honour " << run.progress.honour << ", open " << run.progress.open << "\n";
    for (const auto& [level, stars] : run.progress.stars) out << "stars " << level << ": " << int(stars) << "\n";
    for (const auto& [id, level] : run.progress.levels) out << "item " << id << ": level " << level << "\n";
    return out.str();
}

class Playthrough : public ::testing::Test {
protected:
    // The levels in order, each through the board, the pre-battle choice and the battle, until won.
    void playLevels(GameSession& game, nettest::LocalServer& local, int first, int last, Campaign& run) {
        for (int level = first; level <= last; ++level) {
            SCOPED_TRACE("level " + std::to_string(level));
            LevelRecord record{level};
            bool won = false;
            while (!won && record.attempts < kAttemptsPerLevel) {
                ++record.attempts;
                // Between battles the player spends the silver in the barracks.
                const std::vector<playthrough::Upgrade> upgrades = game.visitBarracks();
                ASSERT_FALSE(HasFatalFailure());
                record.upgrades += static_cast<int>(upgrades.size());
                ASSERT_NO_FATAL_FAILURE(game.startLevel(level));
                const Progress before = progressNow();
                const FoughtBattle fought =
                    playthrough::FightToResult(game.app, [&game] { game.step(); },
                                               GameConfig::IsAttackMode ? battlesupport::BattleMode::Attack
                                                                        : battlesupport::BattleMode::Campaign,
                                               kLongestBattleSeconds);
                ASSERT_TRUE(fought.outcome.finished) << "the battle ends within " << kLongestBattleSeconds << " s";
                expectAwards(level, before, fought);
                won = fought.outcome.win;
                record.frames += fought.outcome.frames;
                record.kills += fought.outcome.kills;
                record.silver += fought.outcome.silver;
                record.stars = fought.outcome.stars;
                std::printf("level %d attempt %d: %s (reason %d, attack %d, %d kills) after %.1f s\n", level, record.attempts,
                            won ? "won" : "lost", fought.outcome.reason, int(GameConfig::IsAttackMode), fought.outcome.kills, double(fought.outcome.frames) / 60);
                playthrough::LeaveResult(game.app, [&game] { game.step(); });
                if (!won) {
                    ASSERT_NO_FATAL_FAILURE(game.leaveByFailStory());
                }
                // A win goes back to the war board; a loss through the fail dialogue's town button.
                ASSERT_TRUE(game.stepUntil([&game, won] { return game.town() && (!won || game.town()->warBoard()); }, 30))
                    << "the battle leaves for the " << (won ? "war board" : "town");
                game.expectClean();
            }
            EXPECT_TRUE(won) << "won within " << kAttemptsPerLevel << " attempts";
            if (!won) return;
            // Between wars the player looks into the store.
            if (ConfigData::GetWarId(level + 1) != ConfigData::GetWarId(level)) {
                const uint32_t uid = ConfigData::GetInstance()->getUID();
                game.visitStore([&local, uid] { return local.player(uid)["gold"].asUInt(); });
                ASSERT_FALSE(HasFatalFailure());
            }
            run.levels.push_back(record);
            std::printf("level %d: %d attempt(s), %.1f s, %d kills, %d silver, %d stars, %d upgrades before\n", level,
                        record.attempts, double(record.frames) / 60, record.kills, record.silver, record.stars, record.upgrades);
        }
    }

    // Quits the game and launches it again on the same saves: a returning player on the title.
    std::unique_ptr<GameSession> relaunch(std::unique_ptr<GameSession> game, uint64_t seed) {
        const Progress before = progressNow();
        const auto files = saveFiles(m_saves.path());
        game.reset();
        ConfigData::GetInstance()->setUID(0);  // what the relaunch reads must come from the files
        auto again = std::make_unique<GameSession>(m_saves.path(), seed);
        again->launch();
        EXPECT_EQ(progressNow(), before) << "the saves read back as they were written";
        EXPECT_EQ(saveFiles(m_saves.path()), files) << "the boot leaves the saves as they were";
        return again;
    }

    Campaign playCampaign(uint64_t seed, int lastLevel) {
        nettest::LocalServer local;
        Campaign run;
        auto game = std::make_unique<GameSession>(m_saves.path(), seed);
        // The guided tutorial has its own runs; this one plays the campaign after it.
        EXPECT_TRUE(testsupport::SaveFinishedTutorial());
        EXPECT_NO_FATAL_FAILURE(game->launch());
        EXPECT_NO_FATAL_FAILURE(game->registerAs("tester"));
        EXPECT_NO_FATAL_FAILURE(game->enterTown());
        if (HasFatalFailure()) return run;
        EXPECT_EQ(local.player(ConfigData::GetInstance()->getUID())["nickname"].asString(), "tester");
        playLevels(*game, local, 1, lastLevel, run);
        if (HasFatalFailure()) return run;
        EXPECT_EQ(ConfigData::GetInstance()->GetCurChapterOpen(), lastLevel + 1);
        game = relaunch(std::move(game), seed);
        EXPECT_NO_FATAL_FAILURE(game->enterTown());
        run.progress = progressNow();
        return run;
    }

    testsupport::TempDir m_saves;
};

}  // namespace

TEST_F(Playthrough, TheCampaignIsWonLevelByLevelAndItsSavesReadBackAfterARelaunch) {
    const Campaign run = playCampaign(7, kLastLevel);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(run.levels.size(), static_cast<std::size_t>(kLastLevel));
    EXPECT_GT(run.progress.silver, 0u);
    EXPECT_GT(run.progress.honour, 0u);
}

// The run in a fresh process of this program (the profile and the engine live for the process):
// it plays the same levels and writes what it saw where kChildOutput says.
constexpr const char* kChildOutput = "KORVATH_PLAYTHROUGH_RECORD";

TEST_F(Playthrough, TheSameSeedPlaysTheSameRun) {
    constexpr int kLevels = 3;
    const Campaign run = playCampaign(11, kLevels);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(run.levels.size(), static_cast<std::size_t>(kLevels));
    const std::string seen = describe(run);
    if (const char* output = std::getenv(kChildOutput)) {
        std::ofstream(output) << seen;
        return;
    }
    const testsupport::TempDir folder;
    const std::string output = folder.path() + "run.txt";
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command = std::string(kChildOutput) + "='" + output + "' '" + self +
                                "' --gtest_filter=Playthrough.TheSameSeedPlaysTheSameRun >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << "the second run passes";
    std::ifstream in(output);
    const std::string again{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(again, seen);
}
