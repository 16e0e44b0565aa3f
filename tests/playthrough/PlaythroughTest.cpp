// The game played as a player would, headless: launched as the desktop host launches it,
// registered on the local game server in this process, led by the tutorial through the first
// level, then the campaign's levels in order
// through the town, the war board, the pre-battle choice, the loading and the battle, each award
// checked against the level's table, each war's chapter-clear award claimed on the war board,
// and the saves read back by a relaunch.
//
// The campaign runs in parts that CTest runs side by side. A part starts from the saves that the
// part before it leaves, kept in tests/fixtures/playthrough/level<first level> with the player's
// uid and gold on the server (level<N>.player), and ends by checking that it leaves exactly the
// next part's saves, so the parts chain into one campaign. After a change of content or rules,
// record the campaign anew by running the parts in order with KORVATH_PLAYTHROUGH_WRITE_SAVES=1:
//   for p in 1To10 11To20 21To28 29To35 36To40 41To45 46To50; do
//     KORVATH_PLAYTHROUGH_WRITE_SAVES=1 ctest --preset default -R "/Levels$p " || break; done
#include "CampaignProfile.h"
#include "ChapterAwards.h"
#include "GameSession.h"
#include "LevelAttempt.h"
#include "Relaunch.h"
#include "Tutorial.h"

#include "game/net/LocalServer.h"
#include "support/TempDir.h"

#include "app/CSingleton.h"
#include "app/GameConfig.h"
#include "engine/Containers.h"
#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/CKrLevelUpData.h"
#include "krDataInfo/CKrLevels.h"
#include "view/scene/TownScene.h"
#include "view/ui/SelectWarBoard.h"
#include "vo/ConfigData.h"

#include <gtest/gtest.h>

#include <algorithm>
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
constexpr double kLongestBattleSeconds = 600;
constexpr uint64_t kCampaignSeed = 7;
constexpr const char* kWriteSaves = "KORVATH_PLAYTHROUGH_WRITE_SAVES";

// Levels first..last of the campaign (wars 1-4), in parts of a few minutes under the sanitizers.
struct Part {
    int first = 0;
    int last = 0;
};
constexpr Part kParts[] = {{1, 10}, {11, 20}, {21, 28}, {29, 35}, {36, 40}, {41, 45}, {46, 50}};
void PrintTo(const Part& part, std::ostream* out) { *out << "levels " << part.first << "-" << part.last; }

// The recorded saves before `level` is first played.
std::string savesBefore(int level) {
    return std::string(KORVATH_SOURCE_TREE) + "/tests/fixtures/playthrough/level" + std::to_string(level);
}

// What the saves hold that the campaign changes, as the profile shows it.
struct Progress {
    uint32_t uid = 0;
    std::string name;
    uint32_t silver = 0;
    uint32_t gold = 0;
    uint32_t honour = 0;
    int open = 0;
    std::map<int, uint8_t> stars;
    std::vector<int> unlocked;
    std::map<int, int> levels;  // upgrade level of every unlocked item
    std::vector<bool> awards;   // chapter-clear awards collected, by war
    bool operator==(const Progress&) const = default;
};

Progress progressNow() {
    const ConfigData* profile = ConfigData::GetInstance();
    Progress now{profile->getUID(),          profile->GetName(),     profile->getSilver(),      profile->getGold(),
                 profile->getHonor(),          profile->GetCurChapterOpen(), profile->GetStarMap(), profile->GetUnlockedIDs(),
                 {},                           {}};
    for (int id : now.unlocked) now.levels[id] = profile->GetCurLevelByID(id);
    for (int war = 0; war < SelectWarBoard::kWarCount; ++war) now.awards.push_back(profile->IsAwardGet(war));
    return now;
}

// The player as the server knows it: "uid gold".
std::string serverPlayer(const nettest::LocalServer& local) {
    const uint32_t uid = ConfigData::GetInstance()->getUID();
    return std::to_string(uid) + " " + std::to_string(local.player(uid)["gold"].asUInt()) + "\n";
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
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
    const int silver = (firstWin ? playthrough::FirstWinSilver(level) : 0) + fought.silverPicked;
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
    out << "silver " << run.progress.silver << ", gold " << run.progress.gold << ", honour " << run.progress.honour
        << ", open " << run.progress.open << "\n";
    for (const auto& [level, stars] : run.progress.stars) out << "stars " << level << ": " << int(stars) << "\n";
    for (const auto& [id, level] : run.progress.levels) out << "item " << id << ": level " << level << "\n";
    return out.str();
}

class Playthrough : public ::testing::Test {
protected:
    // The levels in order, each through the board, the pre-battle choice and the battle, until won;
    // after a war's last level, its chapter-clear award.
    void playLevels(GameSession& game, const nettest::LocalServer& local, int first, int last, Campaign& run) {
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
                const Progress before = progressNow();
                const FoughtBattle fought = playthrough::FightLevel(game, level, kLongestBattleSeconds);
                ASSERT_FALSE(HasFatalFailure());
                ASSERT_TRUE(fought.outcome.finished) << "the battle ends within " << kLongestBattleSeconds << " s";
                expectAwards(level, before, fought);
                won = fought.outcome.win;
                record.frames += fought.outcome.frames;
                record.kills += fought.outcome.kills;
                record.silver += fought.outcome.silver;
                record.stars = fought.outcome.stars;
                std::printf("level %d attempt %d: %s (reason %d, attack %d, %d kills) after %.1f s\n", level, record.attempts,
                            won ? "won" : "lost", fought.outcome.reason, int(GameConfig::IsAttackMode), fought.outcome.kills, double(fought.outcome.frames) / 60);
                ASSERT_NO_FATAL_FAILURE(playthrough::LeaveBattle(game, won));
            }
            EXPECT_TRUE(won) << "won within " << kAttemptsPerLevel << " attempts";
            if (!won) return;
            run.levels.push_back(record);
            std::printf("level %d: %d attempt(s), %.1f s, %d kills, %d silver, %d stars, %d upgrades before\n", level,
                        record.attempts, double(record.frames) / 60, record.kills, record.silver, record.stars, record.upgrades);
            const int war = ConfigData::GetWarId(level);
            if (level == SelectWarBoard::CurWarChapters(war - 1)) {
                ASSERT_NO_FATAL_FAILURE(playthrough::ClaimChapterAward(game, local, war));
                // Between wars the player looks into the store, with the award's gold in hand.
                const uint32_t uid = ConfigData::GetInstance()->getUID();
                game.visitStore([&local, uid] { return local.player(uid)["gold"].asUInt(); });
                ASSERT_FALSE(HasFatalFailure());
            }
        }
    }

    // Quits the game and launches it again on the same saves: a returning player on the title.
    std::unique_ptr<GameSession> relaunch(std::unique_ptr<GameSession> game, uint64_t seed) {
        const Progress before = progressNow();
        auto again = playthrough::Relaunch(std::move(game), m_saves.path(), seed);
        EXPECT_EQ(progressNow(), before) << "the saves read back as they were written";
        return again;
    }

    // The tutorial as a new player meets it; its guided battle is the first level, whose awards
    // are checked as every level's.
    void playTutorial(GameSession& game, Campaign& run) {
        SCOPED_TRACE("the tutorial");
        LevelRecord record{1};
        Progress before;
        bool won = false;
        playthrough::GuidedBattleWatch watch;
        watch.started = [&] {
            ++record.attempts;
            before = progressNow();
        };
        watch.ended = [&](const FoughtBattle& fought) {
            expectAwards(1, before, fought);
            won = fought.outcome.win;
            record.frames += fought.outcome.frames;
            record.kills += fought.outcome.kills;
            record.silver += fought.outcome.silver;
            record.stars = fought.outcome.stars;
        };
        ASSERT_NO_FATAL_FAILURE(playthrough::PlayTutorial(game, watch));
        ASSERT_TRUE(won);
        run.levels.push_back(record);
        std::printf("tutorial: level 1 in %d attempt(s), %.1f s, %d kills, %d silver, %d stars\n", record.attempts,
                    double(record.frames) / 60, record.kills, record.silver, record.stars);
    }

    // A new player's first launch and registration, or a returning player's launch on the saves
    // that the part before left (the server told of the player as it knew it then).
    std::unique_ptr<GameSession> start(nettest::LocalServer& local, uint64_t seed, int first) {
        std::unique_ptr<GameSession> game;
        if (first == 1) {
            game = std::make_unique<GameSession>(m_saves.path(), seed);
            EXPECT_NO_FATAL_FAILURE(game->launch());
            EXPECT_NO_FATAL_FAILURE(game->registerAs("tester"));
            if (!HasFatalFailure()) {
                EXPECT_EQ(local.player(ConfigData::GetInstance()->getUID())["nickname"].asString(), "tester");
            }
        } else {
            const std::string saves = savesBefore(first);
            std::istringstream player(readFile(saves + ".player"));
            uint32_t uid = 0, gold = 0;
            player >> uid >> gold;
            EXPECT_NE(uid, 0u) << "the saves before level " << first << " are recorded";
            EXPECT_EQ(local.addPlayer("tester", gold), uid) << "the server gives the player the same uid again";
            for (const auto& [name, bytes] : playthrough::SaveFiles(saves))
                std::ofstream(m_saves.path() + name, std::ios::binary) << bytes;
            game = std::make_unique<GameSession>(m_saves.path(), seed);
            EXPECT_NO_FATAL_FAILURE(game->launch());
            local.useGameDevice(uid);
            EXPECT_EQ(ConfigData::GetInstance()->getUID(), uid);
            EXPECT_EQ(ConfigData::GetInstance()->GetCurChapterOpen(), first);
        }
        EXPECT_NO_FATAL_FAILURE(game->enterTown());
        return game;
    }

    Campaign playPart(nettest::LocalServer& local, uint64_t seed, int first, int last) {
        Campaign run;
        auto game = start(local, seed, first);
        if (HasFatalFailure()) return run;
        // A new player meets the tutorial first; its guided battle is the first level.
        if (first == 1) {
            playTutorial(*game, run);
            if (HasFatalFailure()) return run;
        }
        playLevels(*game, local, std::max(first, 2), last, run);
        if (HasFatalFailure()) return run;
        EXPECT_EQ(ConfigData::GetInstance()->GetCurChapterOpen(), last + 1);
        game = relaunch(std::move(game), seed);
        EXPECT_NO_FATAL_FAILURE(game->enterTown());
        run.progress = progressNow();
        return run;
    }

    testsupport::TempDir m_saves;
};

}  // namespace

class PlaythroughPart : public Playthrough, public ::testing::WithParamInterface<Part> {};

TEST_P(PlaythroughPart, WinsItsLevelsAndLeavesTheSavesTheNextPartStartsFrom) {
    const Part part = GetParam();
    nettest::LocalServer local;
    const Campaign run = playPart(local, kCampaignSeed, part.first, part.last);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(run.levels.size(), static_cast<std::size_t>(part.last - part.first + 1));
    EXPECT_GT(run.progress.silver, 0u);
    EXPECT_GT(run.progress.honour, 0u);
    const std::string next = savesBefore(part.last + 1);
    if (std::getenv(kWriteSaves)) {
        std::filesystem::remove_all(next);
        std::filesystem::create_directories(next);
        std::filesystem::copy(m_saves.path(), next);
        std::ofstream(next + ".player") << serverPlayer(local);
        return;
    }
    EXPECT_EQ(playthrough::SaveFiles(m_saves.path()), playthrough::SaveFiles(next)) << "the part leaves the saves recorded in " << next;
    EXPECT_EQ(serverPlayer(local), readFile(next + ".player"));
}

INSTANTIATE_TEST_SUITE_P(Campaign, PlaythroughPart, ::testing::ValuesIn(kParts),
                         [](const ::testing::TestParamInfo<Part>& info) {
                             return "Levels" + std::to_string(info.param.first) + "To" + std::to_string(info.param.last);
                         });

// The run in a fresh process of this program (the profile and the engine live for the process):
// it plays the same levels and writes what it saw where kChildOutput says.
constexpr const char* kChildOutput = "KORVATH_PLAYTHROUGH_RECORD";

TEST_F(Playthrough, TheSameSeedPlaysTheSameRun) {
    constexpr int kLevels = 3;
    nettest::LocalServer local;
    const Campaign run = playPart(local, 11, 1, kLevels);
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
