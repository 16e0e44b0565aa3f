/*
 * Plays the store as taps on its list dialog and checks the money that moves. Both entry points
 * open the dialog through one helper, read the card order from storeindex::shopPositions(), where
 * a position's index is also the card's index in the dialog, and choose a card by its ExchangeVO
 * entry. One orders gold and is done once the payment box has closed. The other buys silver,
 * compares the profile's gold with the server's before and after, and returns what was traded.
 */
#include "Store.h"

#include "ListDialog.h"

#include "view/ui/CommonDialog.h"
#include "view/ui/StoreIndex.h"
#include "view/widget/KRMessageBox.h"
#include "vo/ConfigData.h"
#include "vo/ExchangeVO.h"

#include <gtest/gtest.h>

#include <vector>

namespace playthrough {

namespace {

using testsupport::HeadlessApp;

// The list comes from the list server behind the network-wait overlay.
constexpr double kListSeconds = 10;
// Counted as 60 frames a second below, so at most 300 calls of step() wait for the server's
// answer.
constexpr double kReplySeconds = 5;

// A store card's face: its background picture.
engine::Node* face(engine::TableViewCell& card) {
    // A cell without children gives null, since front() must not be called on an empty list.
    return card.getChildren().empty() ? nullptr : card.getChildren().front().get();
}

// The card index of the largest silver pack the gold pays, if any.
std::optional<unsigned> bestSilverPack(const std::vector<int>& positions, uint32_t gold) {
    // For a silver pack getNumRight() is the price in gold and getNumLeft() the silver received.
    // With 300 gold and packs priced 100, 300 and 500, the last is passed over and the one with
    // more silver of the other two is taken.
    std::optional<unsigned> best;
    for (unsigned i = 0; i < positions.size(); ++i) {
        const ExchangeVO* entry = storeindex::entryAt(positions[i]);
        // A price of zero or less is refused before the cast, because a negative number turned
        // into uint32_t would become a huge price.
        if (!entry || entry->getType() != EXCHANGE_SILVER_FOR_GOLD || entry->getNumRight() <= 0 ||
            static_cast<uint32_t>(entry->getNumRight()) > gold)
            continue;
        // Only strictly more silver replaces the pick, so of two equal packs the earlier card
        // stays.
        if (!best || entry->getNumLeft() > storeindex::entryAt(positions[*best])->getNumLeft()) best = i;
    }
    return best;
}

// A failed ASSERT leaves only this function, so callers must look for a fatal failure before they
// use the dialog.
void openStore(ListDialogHands& hands, const HeadlessApp& app) {
    ASSERT_NO_FATAL_FAILURE(hands.open(app.findByPicture("townUI/shop"), DIALOG_STORE, kListSeconds));
    EXPECT_FALSE(storeindex::shopPositions().empty()) << "the store sells something";
}

}  // namespace

void OrderGoldInTheStore(HeadlessApp& app, const std::function<void()>& step, int gold) {
    ListDialogHands hands(app, step);
    ASSERT_NO_FATAL_FAILURE(openStore(hands, app));
    const std::vector<int> positions = storeindex::shopPositions();
    std::optional<unsigned> card;
    // Stops at the first card sold for money that gives exactly `gold` bars; getNumLeft() is again
    // what the player receives.
    for (unsigned i = 0; i < positions.size() && !card; ++i) {
        const ExchangeVO* entry = storeindex::entryAt(positions[i]);
        if (entry->getType() == EXCHANGE_GOLD_FOR_MONEY && entry->getNumLeft() == gold) card = i;
    }
    ASSERT_TRUE(card.has_value()) << "the store sells " << gold << " gold bars";
    ASSERT_NO_FATAL_FAILURE(hands.tap(hands.inView(*card, face)));
    KRMessageBox* box = KRMessageBox::getInstance();
    ASSERT_NE(box, nullptr) << "the gold card asks for the payment method";
    ASSERT_NO_FATAL_FAILURE(hands.tap(HeadlessApp::findByPicture(box->getBackground(), "CommonUI/checkboxBg")));
    ASSERT_NO_FATAL_FAILURE(hands.tap(HeadlessApp::findByPicture(box->getBackground(), "LoginUI/SureBtn")));
    hands.run(0.1);
    EXPECT_FALSE(KRMessageBox::isOpen()) << "the box closes on its order";
    hands.close();
}

std::optional<Purchase> BuyInTheStore(HeadlessApp& app, const std::function<void()>& step,
                                      const std::function<uint32_t()>& serverGold) {
    ListDialogHands hands(app, step);
    openStore(hands, app);
    // ASSERT needs a function that returns void, so the failure is looked for by hand here.
    if (::testing::Test::HasFatalFailure()) return std::nullopt;
    const std::vector<int> positions = storeindex::shopPositions();
    // A look at every card, to the last one.
    for (unsigned i = 0; i < positions.size(); ++i) EXPECT_NE(hands.inView(i, face), nullptr) << "store card " << i;

    ConfigData* profile = ConfigData::GetInstance();
    const uint32_t gold = profile->getGold();
    const uint32_t silver = profile->getSilver();
    EXPECT_EQ(gold, serverGold()) << "the gold in hand is the server's";
    std::optional<Purchase> bought;
    if (const std::optional<unsigned> pack = bestSilverPack(positions, gold)) {
        const ExchangeVO* entry = storeindex::entryAt(positions[*pack]);
        // Copied before the tap, so the sums below and the returned purchase do not depend on the
        // entry afterwards.
        const Purchase wanted{entry->getNumRight(), entry->getNumLeft()};
        hands.tap(hands.inView(*pack, face));
        if (::testing::Test::HasFatalFailure()) return std::nullopt;
        // The answer comes some frames after the tap, and the box that opens with it ends the wait
        // early.
        for (int frame = 0; frame < static_cast<int>(kReplySeconds * 60) && !KRMessageBox::isOpen(); ++frame) step();
        // Only the server's answer moves the money: its balance, and the pack's silver with it.
        EXPECT_EQ(profile->getGold(), serverGold());
        EXPECT_EQ(profile->getGold(), gold - static_cast<uint32_t>(wanted.gold)) << "the pack costs its price";
        EXPECT_EQ(profile->getSilver(), silver + static_cast<uint32_t>(wanted.silver)) << "the pack's silver comes";
        EXPECT_TRUE(KRMessageBox::isOpen()) << "the exchange is confirmed in a box";
        // Without a box there is no text to compare and no button to tap.
        if (!KRMessageBox::isOpen()) return std::nullopt;
        EXPECT_EQ(KRMessageBox::shown().back().text, "兑换成功！");
        hands.tap(HeadlessApp::findByPicture(KRMessageBox::getInstance(), "LoginUI/SureBtn"));
        hands.run(0.1);
        EXPECT_FALSE(KRMessageBox::isOpen());
        bought = wanted;
    } else {
        EXPECT_EQ(profile->getSilver(), silver);
    }
    hands.close();
    return bought;
}

}  // namespace playthrough
