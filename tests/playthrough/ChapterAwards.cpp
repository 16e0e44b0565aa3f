/*
 * Claims one war's award through taps on the town's screens and compares the profile and the
 * server's store before and after. The way in is a loop that looks at the current screen and makes
 * one tap towards the cards, so the starting screen need not be known. The balances are read just
 * before the Get button is tapped, and the checks wait until the profile's award flag turns.
 */
#include "ChapterAwards.h"

#include "GameSession.h"

#include "game/net/LocalServer.h"

#include "app/GameConfig.h"
#include "engine/Director.h"
#include "view/scene/TownScene.h"
#include "view/ui/SelectWarBoard.h"
#include "vo/ConfigData.h"

#include <gtest/gtest.h>

#include <array>

namespace playthrough {

namespace {

using testsupport::HeadlessApp;

constexpr double kScreenSeconds = 30;
constexpr double kReplySeconds = 10;

// A fatal assertion here returns from this helper only, so callers wrap it in
// ASSERT_NO_FATAL_FAILURE to stop as well. The null check comes first because the lines after it
// use the node.
void tap(GameSession& game, const engine::Node* node) {
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(HeadlessApp::isTappable(node));
    game.app.tap(HeadlessApp::worldCenter(node));
}

// Whatever the town shows (a comic, the menus, a war's map), on to the board's four cards.
void toCards(GameSession& game) {
    // Each look makes at most one tap, then waits out the scene change and the panel's slide
    // before judging again, since a tap made while things move could miss its button. Ten looks
    // bound the loop if a screen does not give way.
    for (int look = 0; look < 10; ++look) {
        ASSERT_TRUE(game.stepUntil([] { return !engine::Director::getInstance()->isInTransition(); }, kScreenSeconds));
        game.advance(GameConfig::PANEL_CHANGE_TIME + 0.05);
        TownScene* town = game.town();
        ASSERT_NE(town, nullptr);
        SelectWarBoard* board = town->warBoard();
        if (town->playingCartoon() >= 0) {
            const engine::Size window = engine::Director::getInstance()->getWinSize();
            game.app.tap({window.width / 2, window.height / 2});  // a tap skips the comic page
        } else if (!board)
            ASSERT_NO_FATAL_FAILURE(tap(game, game.app.findByPicture("townUI/start")));
        else if (board->isMapShown())  // the back button closes the map first
            ASSERT_NO_FATAL_FAILURE(tap(game, HeadlessApp::findByPicture(board, "warselect/backTownBtn")));
        else
            return;
    }
    FAIL() << "the board never showed its cards";
}

std::array<bool, SelectWarBoard::kWarCount> awardFlags() {
    std::array<bool, SelectWarBoard::kWarCount> flags{};
    for (int war = 0; war < SelectWarBoard::kWarCount; ++war) flags[war] = ConfigData::GetInstance()->IsAwardGet(war);
    return flags;
}

}  // namespace

void ClaimChapterAward(GameSession& game, const nettest::LocalServer& local, int war) {
    SCOPED_TRACE("the award of war " + std::to_string(war));
    // Wars count from 1 for the caller, but the board and the profile's flags count from 0.
    const int index = war - 1;
    ConfigData* profile = ConfigData::GetInstance();
    // Holds only while no level of the next war is won: if the first war ends with level 10, the
    // open level must be 11.
    ASSERT_EQ(SelectWarBoard::CurWarChapters(index) + 1, profile->GetCurChapterOpen()) << "the war is just finished";
    ASSERT_FALSE(profile->IsAwardGet(index));
    ASSERT_NO_FATAL_FAILURE(toCards(game));
    SelectWarBoard* board = game.town()->warBoard();
    engine::Node* card = board->getCard(index);
    ASSERT_NE(card, nullptr);
    engine::Node* offer = card->getChildByTag(SelectWarBoard::TAG_AWARD_MENU);
    ASSERT_NE(offer, nullptr) << "the finished war's card offers its award";
    ASSERT_FALSE(offer->getChildren().empty());
    ASSERT_NO_FATAL_FAILURE(tap(game, offer->getChildren().front().get()));
    ASSERT_TRUE(board->isAwardDialogOpen()) << "the award board shows what the war pays";

    const uint32_t uid = profile->getUID();
    const uint32_t silver = profile->getSilver();
    const uint32_t honour = profile->getHonor();
    const uint32_t serverGold = local.player(uid)["gold"].asUInt();
    // The flags are copied before the claim; setting just this war's entry later gives the
    // expected array, so a change to another war's flag fails the comparison too.
    std::array<bool, SelectWarBoard::kWarCount> flags = awardFlags();
    ASSERT_NO_FATAL_FAILURE(tap(game, game.app.findByPicture("warselect/GetBtn")));
    // The flag is the signal for all that follows: silver and gold are read in the frame it turns,
    // so they must be booked by then.
    ASSERT_TRUE(game.stepUntil([profile, index] { return profile->IsAwardGet(index); }, kReplySeconds))
        << "the server confirms the award's gold";

    const uint32_t confirmed = local.player(uid)["gold"].asUInt();
    EXPECT_EQ(confirmed, serverGold + static_cast<uint32_t>(SelectWarBoard::AwardGold(index)));
    EXPECT_EQ(profile->getGold(), confirmed) << "the gold is the server's balance";
    EXPECT_EQ(profile->getSilver(), silver + static_cast<uint32_t>(SelectWarBoard::AwardSilver(index)));
    EXPECT_EQ(profile->GetAwardSilver(), 0) << "no silver left pending";
    EXPECT_EQ(profile->getHonor(), honour);
    flags[static_cast<std::size_t>(index)] = true;
    EXPECT_EQ(awardFlags(), flags) << "the war's own award flag, and no other";
    EXPECT_FALSE(board->isAwardDialogOpen());
    EXPECT_EQ(card->getChildByTag(SelectWarBoard::TAG_AWARD_MENU), nullptr) << "the card offers the award no more";
    EXPECT_EQ(game.app.findByPicture("warselect/GetBtn"), nullptr);
    game.expectClean();
}

}  // namespace playthrough
