// The store between wars through its own cards, for a player with no gold (a look, nothing
// bought) and for one who orders gold on its gold card and whose payment the host reports: the
// largest silver pack that gold pays is bought, and every figure is the server's.
#include "GameSession.h"

#include "game/net/LocalServer.h"
#include "support/HostCalls.h"
#include "support/TempDir.h"
#include "support/TutorialDone.h"

#include "app/GameConfig.h"
#include "net/HostEntry.h"
#include "view/ui/StoreIndex.h"
#include "vo/ConfigData.h"
#include "vo/ExchangeVO.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int kPaidGold = 300;  // a pack the store sells

// The most silver one pack sells for at most `gold`.
int largestPackFor(int gold) {
    int silver = 0;
    for (int position : storeindex::shopPositions()) {
        const ExchangeVO* entry = storeindex::entryAt(position);
        if (entry->getType() == EXCHANGE_SILVER_FOR_GOLD && entry->getNumRight() <= gold)
            silver = std::max(silver, entry->getNumLeft());
    }
    return silver;
}

}  // namespace

TEST(StoreVisit, NoGoldBuysNothingAndPaidGoldBuysTheLargestSilverPackItPays) {
    nettest::LocalServer local;
    const testsupport::TempDir saves;
    playthrough::GameSession game(saves.path(), 3);
    ASSERT_TRUE(testsupport::SaveFinishedTutorial());
    ASSERT_NO_FATAL_FAILURE(game.launch());
    ASSERT_NO_FATAL_FAILURE(game.registerAs("buyer"));
    ASSERT_NO_FATAL_FAILURE(game.enterTown());
    ConfigData* profile = ConfigData::GetInstance();
    const uint32_t uid = profile->getUID();
    const auto serverGold = [&local, uid] { return local.player(uid)["gold"].asUInt(); };
    const auto moneyRequests = [&local] { return local.sent("Money/index"); };

    const uint32_t silver = profile->getSilver();
    EXPECT_FALSE(game.visitStore(serverGold).has_value()) << "no gold, no purchase";
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_EQ(profile->getSilver(), silver);
    EXPECT_EQ(moneyRequests(), 0);

    // The gold card's order goes to the host, which reports the payment; the server grants it.
    const char* const payment = GameConfig::CURRENT_PAYMENT;
    testsupport::HostCalls host;
    ASSERT_NO_FATAL_FAILURE(game.orderGold(kPaidGold));
    GameConfig::CURRENT_PAYMENT = payment;
    const std::vector<testsupport::HostCall> orders = host.named("requestCreateOrder");
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].args.at(1), std::to_string(kPaidGold));
    EXPECT_EQ(profile->getGold(), 0u) << "no gold before the payment is reported";
    HostEntry::paySuccess(kPaidGold);
    ASSERT_TRUE(game.stepUntil([profile] { return profile->getGold() == kPaidGold; }, 5));
    EXPECT_EQ(serverGold(), static_cast<uint32_t>(kPaidGold));

    const std::optional<playthrough::Purchase> bought = game.visitStore(serverGold);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(bought.has_value()) << "the gold pays for a silver pack";
    EXPECT_EQ(bought->silver, largestPackFor(kPaidGold));
    EXPECT_EQ(profile->getGold(), static_cast<uint32_t>(kPaidGold - bought->gold));
    EXPECT_EQ(serverGold(), profile->getGold());
    EXPECT_EQ(profile->getSilver(), silver + static_cast<uint32_t>(bought->silver));
    EXPECT_EQ(moneyRequests(), 2) << "one request for the payment, one for the exchange";
    game.expectClean();
}
