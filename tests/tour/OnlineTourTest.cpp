// The tour's online leg, each path from the town of a returning player whose server record has
// lottery chances, a prize won earlier, three invited friends and the activity open: the sign-in
// calendar after today's sign and a prize's claim, the invitation panel after a tier's claim,
// the lottery wheel with its rules, a spin's win panel, the postal form for a prize with the
// details typed, and the first-purchase gift of a player who has not paid yet.
#include "FindNode.h"
#include "ReturningPlayer.h"
#include "Tour.h"
#include "support/ServerDraw.h"

#include "server/ServerState.h"
#include "view/ui/FirstPayPanel.h"
#include "view/ui/InviteAwardsPanel.h"
#include "view/ui/dial/DialAddressPanel.h"
#include "view/ui/dial/DialCongratePanel.h"
#include "view/ui/dial/DialGameView.h"
#include "view/ui/dial/DialRuleView.h"
#include "view/ui/sign/ViewContainer.h"

#include <gtest/gtest.h>

#include <fstream>

using tour::find;
using tour::Tour;

namespace {

class OnlineTour : public ::testing::Test {
protected:
    void SetUp() override {
        const uint32_t uid = tour::SaveReturningPlayer(tour, {.openLevels = 3, .gold = 100, .silver = 1500, .honour = 0,
                                                             .firstPurchaseTaken = false});
        tour.server().editState([uid](korvath::server::ServerState& state) {
            Json::Value& player = state.root()["players"][std::to_string(uid)];
            player["chances"] = 3;
            player["inviteCount"] = 3;
            player["inviteClaimed"].append(1);
            player["draws"].append(testsupport::ServerDraw(50, "2026-12-30 10:00:00", 2, 1, 0));
            Json::Value win(Json::objectValue);
            win["nickname"] = "tester";
            win["prize"] = 2;
            state.root()["wins"].append(win);
        });
        std::ofstream(tour.listFolder() + "activitycache.xml")
            << R"(<?xml version="1.0" encoding="UTF-8"?><root><open info="每天可抽奖三次，奖品以实物寄出。">1</open></root>)";
        ASSERT_NO_FATAL_FAILURE(tour.openToTown());
    }
    // The wheel from the town's activity button, its rules on top.
    void openWheel() {
        ASSERT_NO_FATAL_FAILURE(tour.tapPicture("townUI/activityBtn"));
        ASSERT_TRUE(tour.until([] { return find<DialGameView>() && find<DialRuleView>(); }, 10)) << "the wheel and its rules";
        tour.seconds(1);
    }
    void closeRules() {
        tour.tapAt(832, 604);
        ASSERT_TRUE(tour.until([] { return find<DialRuleView>() == nullptr; }, 5)) << "the rules closed";
        tour.seconds(0.5);
    }

    Tour tour;
};

}  // namespace

TEST_F(OnlineTour, TheSignInCalendar) {
    ASSERT_NO_FATAL_FAILURE(tour.tapPicture("townUI/signBtn"));
    ASSERT_TRUE(tour.until([] { return find<ViewContainer>() != nullptr; }, 10));
    tour.seconds(1.5);
    // The Sign button: today is selected.
    tour.tapAt(955, 116);
    tour.seconds(1.5);
    ASSERT_NO_FATAL_FAILURE(tour.shoot("14-signed-in", {"CommonUI/MessageBoxBg"}));
    tour.tapAt(512, 268);
    tour.seconds(1);
    ASSERT_NO_FATAL_FAILURE(tour.shoot("15-sign-in", {}));
    // The first day's prize, claimed: its stamp.
    tour.tapAt(90, 50);
    tour.seconds(1.5);
    tour.tapAt(512, 268);
    tour.seconds(1);
    ASSERT_NO_FATAL_FAILURE(tour.shoot("41-sign-in-claimed", {"sign/wasGet"}));
}

TEST_F(OnlineTour, TheInvitationPanel) {
    ASSERT_NO_FATAL_FAILURE(tour.tapPicture("townUI/awards/icon"));
    ASSERT_TRUE(tour.until([] { return find<InviteAwardsPanel>() != nullptr; }, 10));
    tour.seconds(1);
    // Three friends: the second tier is claimed.
    tour.tapAt(311, 298);
    tour.seconds(1);
    // The claim's tip, then its OK.
    ASSERT_NO_FATAL_FAILURE(tour.shoot("16-invitation-claimed", {"CommonUI/MessageBoxBg"}));
    tour.tapAt(512, 268);
    tour.seconds(1);
    ASSERT_NO_FATAL_FAILURE(tour.shoot("17-invitation", {"CommonUI/closenew"}));
}

TEST_F(OnlineTour, TheFirstPurchaseGift) {
    ASSERT_NO_FATAL_FAILURE(tour.tapPicture("townUI/shouChongBtn"));
    ASSERT_TRUE(tour.until([] { return find<FirstPayPanel>() != nullptr; }, 10));
    tour.seconds(1);
    ASSERT_NO_FATAL_FAILURE(tour.shoot("39-first-purchase", {}));
}

TEST_F(OnlineTour, TheLotteryWheelAndAWin) {
    ASSERT_NO_FATAL_FAILURE(openWheel());
    ASSERT_NO_FATAL_FAILURE(tour.shoot("18-lottery-rules", {}));
    ASSERT_NO_FATAL_FAILURE(closeRules());
    tour.tapAt(290, 384);
    ASSERT_TRUE(tour.until([] { return find<DialCongratePanel>() != nullptr; }, 15)) << "the spin ended on a win";
    tour.seconds(1);
    ASSERT_NO_FATAL_FAILURE(tour.shoot("19-lottery-win", {}));
}

TEST_F(OnlineTour, ThePostalFormOfAPrize) {
    ASSERT_NO_FATAL_FAILURE(openWheel());
    ASSERT_NO_FATAL_FAILURE(closeRules());
    // The own prizes, the list's address button, the tip's OK.
    tour.tapAt(835, 207);
    tour.seconds(1);
    ASSERT_NO_FATAL_FAILURE(tour.shoot("20-own-prizes", {}));
    tour.tapAt(702, 239);
    tour.seconds(1);
    tour.tapAt(512, 268);
    ASSERT_TRUE(tour.until([] { return find<DialAddressPanel>() != nullptr; }, 10)) << "the postal form";
    tour.seconds(0.5);
    // Each jump to the next field lifts the form, its fields with it, by 50 points.
    const char* typed[] = {"王小明", "上海", "上海", "", "人民路1号", "200001", "13800001111"};
    for (int field = 0; field < 7; ++field) {
        if (*typed[field]) tour.type(typed[field]);
        tour.frames(4);
        if (field < 6) tour.tapAt(298, 65 + 50 * field);
        tour.frames(6);
    }
    ASSERT_NO_FATAL_FAILURE(tour.shoot("21-address-form", {}));
}
