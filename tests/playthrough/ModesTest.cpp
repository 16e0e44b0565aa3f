// The level rush and the endless mode played headless through their real screens, against the
// local game server in this process, by a registered player with the campaign behind: the rush
// from its first stage to its last, and an endless run quit mid-battle, the game relaunched on the
// same saves and the run continued to its end. Every award checked, the saves read back by the
// relaunches.
#include "CampaignProfile.h"
#include "EndlessRun.h"
#include "GameSession.h"
#include "ModePanels.h"
#include "ModeProgress.h"
#include "Relaunch.h"
#include "RushRun.h"

#include "game/net/LocalServer.h"
#include "support/TempDir.h"
#include "support/TutorialDone.h"

#include "app/CSingleton.h"
#include "engine/FileUtils.h"
#include "krDataInfo/CAllInfoData.h"
#include "vo/ConfigData.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using playthrough::GameSession;
using playthrough::ModeProgress;
using playthrough::ModeProgressNow;

constexpr uint64_t kSeed = 5;
constexpr double kEndlessSecondsBeforeTheQuit = 600;
// Battle time the continued run is played for at most.
constexpr double kEndlessSecondsAfterTheQuit = 600;

class Modes : public ::testing::Test {
protected:
    // A registered player whose campaign is won, in the town of a relaunched game.
    void SetUp() override {
        m_game = std::make_unique<GameSession>(m_saves.path(), kSeed);
        ASSERT_TRUE(testsupport::SaveFinishedTutorial());
        ASSERT_NO_FATAL_FAILURE(m_game->launch());
        ASSERT_NO_FATAL_FAILURE(m_game->registerAs("tester"));
        ASSERT_NO_FATAL_FAILURE(m_game->enterTown());
        ASSERT_NO_FATAL_FAILURE(playthrough::WinTheCampaign());
        ASSERT_NO_FATAL_FAILURE(relaunch());
    }
    // Quits and launches again on the same saves, on to the town.
    void relaunch() {
        const ModeProgress before = ModeProgressNow();
        m_game = playthrough::Relaunch(std::move(m_game), m_saves.path(), kSeed);
        EXPECT_EQ(ModeProgressNow(), before) << "the saves read back as they were written";
        ASSERT_NO_FATAL_FAILURE(m_game->enterTown());
    }

    nettest::LocalServer m_local;
    testsupport::TempDir m_saves;
    std::unique_ptr<GameSession> m_game;
};

}  // namespace

// The rush in two runs that CTest plays side by side: the first stages from a new player's stage 1,
// the last ones from the stage after them.
constexpr int kRushStagesOfTheFirstRun = 8;

TEST_F(Modes, TheLevelRushIsWonStageByStageFromStageOne) {
    ASSERT_EQ(ConfigData::GetInstance()->getLevelRushID(), 1) << "a new player starts the rush at its first stage";
    const std::vector<playthrough::RushStage> stages = playthrough::PlayLevelRush(*m_game, kRushStagesOfTheFirstRun);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(stages.size(), static_cast<std::size_t>(kRushStagesOfTheFirstRun));
    EXPECT_EQ(ConfigData::GetInstance()->getLevelRushID(), kRushStagesOfTheFirstRun + 1);
    ASSERT_NO_FATAL_FAILURE(relaunch());
    EXPECT_EQ(ConfigData::GetInstance()->getLevelRushID(), kRushStagesOfTheFirstRun + 1);
}

TEST_F(Modes, TheLevelRushIsWonToItsLastStageAndShowsItDone) {
    const int last = CSingleton<CAllInfoData>::instance()->GetLastRushLevelID();
    ASSERT_GT(last, kRushStagesOfTheFirstRun);
    ConfigData::GetInstance()->setLevelRushID(kRushStagesOfTheFirstRun + 1);
    ASSERT_TRUE(ConfigData::GetInstance()->SaveConfig());
    ASSERT_NO_FATAL_FAILURE(relaunch());
    const std::vector<playthrough::RushStage> stages = playthrough::PlayLevelRush(*m_game, last);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(stages.size(), static_cast<std::size_t>(last - kRushStagesOfTheFirstRun));
    EXPECT_EQ(ConfigData::GetInstance()->getLevelRushID(), last + 1);
    ASSERT_NO_FATAL_FAILURE(relaunch());
    EXPECT_TRUE(playthrough::RushPanelShowsAllDone(*m_game)) << "a played-out rush shows it is done";
    m_game->expectClean();
}

TEST_F(Modes, AnEndlessRunIsQuitMidBattleAndContinuedAfterARelaunch) {
    const playthrough::EndlessSave save = playthrough::PlayEndlessUntilQuit(*m_game, kEndlessSecondsBeforeTheQuit);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GT(save.saves, 0);
    ASSERT_TRUE(m_game->inBattle()) << "the game is quit mid-battle";
    // Quit mid-battle: what the relaunch reads is what the last spawn saved.
    m_game = playthrough::Relaunch(std::move(m_game), m_saves.path(), kSeed);
    EXPECT_EQ(ModeProgressNow(), save.profile) << "the profile reads back as the last spawn saved it";
    EXPECT_EQ(playthrough::SaveFiles(m_saves.path()), save.files) << "nothing was written after the last spawn";
    ASSERT_NO_FATAL_FAILURE(m_game->enterTown());
    const playthrough::EndlessEnd end =
        playthrough::ContinueEndless(*m_game, save, kEndlessSecondsAfterTheQuit);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_GT(end.score, save.profile.score);
    ASSERT_NO_FATAL_FAILURE(relaunch());
    EXPECT_EQ(ConfigData::GetInstance()->getEndlessBestScore(), end.best);
}
