// The first-purchase gift against the local server: not paid yet, granted once with the
// server's proof, a spoiled proof granting nothing, a second tap sending one claim, and the
// gift already taken.
#include "TownServicesFixture.h"

#include "app/GameConfig.h"
#include "net/MsgReqRes.h"
#include "net/StringTool.h"
#include "view/ui/FirstPayPanel.h"
#include "view/widget/JButton.h"
#include "view/widget/KRMessageBox.h"
#include "vo/ConfigData.h"

#include <gtest/gtest.h>

namespace {

using townservices::TownServicesFixture;

// Opens the gift from the town, taps its claim button and reads the outcome from the profile, the
// server's request log, the message boxes and the gift's child panels. A claim asks for the
// payment status, then for the prize, and credits the profile only if the returned token matches
// the one computed from the player's ID and the server's time. The server must be started before
// the gift is opened, and a payment must reach it before a claim can succeed. One case calls the
// callbacks by hand to fix the time and the token.
class FirstPayPanelTest : public TownServicesFixture {
protected:
    FirstPayPanel* openGift() {
        // The flag lives in the shared profile, so an earlier case may have left it set. It is
        // cleared before the town is entered.
        ConfigData::GetInstance()->setFirstPayGot(false);
        enterTown();
        town->onShouCHongClick();
        // The gift hangs directly under the town and not under its UI layer, so the town's own
        // children are searched.
        for (const auto& child : town->getChildren())
            if (auto* gift = dynamic_cast<FirstPayPanel*>(child.get())) return gift;
        return nullptr;
    }
    // A tap on a JButton's pictures (centred on its node).
    void tapButton(const JButton* button) {
        ASSERT_NE(button, nullptr);
        app.tap(button->getParent()->convertToWorldSpace(button->getPosition()));
    }
    void pay() {
        MsgReqRes::GetInstance()->ReqChangeGold(60, PAY_GOLD, 0, 1);
        // The claim depends on the server knowing of the payment, so this waits for the gold to
        // arrive there. The exact match needs a player who started with 0.
        ASSERT_TRUE(waitFor([this] { return serverGold() == 60u; }));
    }
    // An empty action counts the module's requests other than the prize request, that is, the
    // status requests. One status and one prize request give 1 for the empty string and 1 for
    // "getPrize".
    int requestsOf(const std::string& action) {
        int n = 0;
        for (const auto& request : local->server().requests())
            n += request.module == "PayFirst" && (request.action == action || (action.empty() && request.action != "getPrize"));
        return n;
    }
};

}  // namespace

TEST_F(FirstPayPanelTest, APlayerWhoHasNotPaidIsOfferedTheStore) {
    startServer(0);
    FirstPayPanel* gift = openGift();
    ASSERT_NE(gift, nullptr);
    tapButton(gift->claimButton());
    NotYetPayPanel* notPaid = nullptr;
    // The loop assigns the pointer as it searches, so when the wait succeeds it already holds the
    // panel that was found.
    ASSERT_TRUE(waitFor([&] {
        for (const auto& child : gift->getChildren())
            if ((notPaid = dynamic_cast<NotYetPayPanel*>(child.get()))) return true;
        return false;
    }));
    // Cancel goes back to the gift; OK closes everything and asks the town for the store.
    engine::WeakRef<NotYetPayPanel> held(notPaid);
    tapButton(notPaid->cancelButton());
    EXPECT_EQ(held.get(), nullptr);
    EXPECT_NE(gift->getParent(), nullptr);
}

TEST_F(FirstPayPanelTest, TheGiftIsGrantedOnceWithTheServersProof) {
    startServer(0);
    ConfigData* profile = ConfigData::GetInstance();
    // Starting values above zero show that the gift adds to what is there: 100 silver becomes
    // 50100 and 2 crates become 12.
    profile->SetSilver(100);
    profile->setSupplyCrate(2);
    const int boxes = profile->GetSupplyNum_Endless();
    FirstPayPanel* gift = openGift();
    ASSERT_NE(gift, nullptr);
    pay();
    tapButton(gift->claimButton());
    tapButton(gift->claimButton());  // a second tap while the first claim runs
    ASSERT_TRUE(waitFor([profile] { return profile->getFirstPayGot(); }));
    app.step();
    EXPECT_EQ(requestsOf(""), 1) << "one status request";
    EXPECT_EQ(requestsOf("getPrize"), 1) << "one prize request";
    EXPECT_EQ(profile->getSilver(), 50100u);
    EXPECT_EQ(profile->getSupplyCrate(), 12);
    EXPECT_EQ(profile->GetSupplyNum_Endless(), boxes + 10);
    EXPECT_EQ(posts("removeShouChongBtn"), 1);
    bool success = false;
    for (const auto& child : gift->getChildren()) success |= dynamic_cast<GainSuccessPanel*>(child.get()) != nullptr;
    EXPECT_TRUE(success);
    // A second profile object loads from storage, so the check passes only if the flag was written
    // out and not just set in memory.
    ConfigData reloaded;
    reloaded.InitConfig();
    EXPECT_TRUE(reloaded.getFirstPayGot()) << "saved";

    // The server refuses a second claim, and the profile notes the gift as taken.
    KRMessageBox::clearShown();
    gift->onCloseBtnCLick();
    FirstPayPanel* again = nullptr;
    town->onShouCHongClick();
    for (const auto& child : town->getChildren())
        if (auto* panel = dynamic_cast<FirstPayPanel*>(child.get())) again = panel;
    ASSERT_NE(again, nullptr);
    tapButton(again->claimButton());
    ASSERT_TRUE(waitFor([] { return !KRMessageBox::shown().empty(); }));
    EXPECT_EQ(KRMessageBox::shown().back().text, "您已经领取过礼包，请勿重复领取！");
    EXPECT_EQ(profile->getSilver(), 50100u);
}

TEST_F(FirstPayPanelTest, ASpoiledProofGrantsNothing) {
    startServer(0);
    ConfigData* profile = ConfigData::GetInstance();
    profile->SetSilver(0);
    FirstPayPanel* gift = openGift();
    ASSERT_NE(gift, nullptr);
    pay();
    // Only the prize answer is spoiled. The status request still passes, so the claim gets as far
    // as the token check.
    local->server().injectFault({korvath::server::Fault::BadToken, "PayFirst", "getPrize"});
    KRMessageBox::clearShown();
    tapButton(gift->claimButton());
    ASSERT_TRUE(waitFor([] { return !KRMessageBox::shown().empty(); }));
    EXPECT_EQ(KRMessageBox::shown().back().text, "奖励领取出错，请重试！");
    EXPECT_EQ(profile->getSilver(), 0u);
    EXPECT_FALSE(profile->getFirstPayGot());
    EXPECT_EQ(gift->state(), FirstPayPanel::State::Idle) << "the claim may be tried again";
}

TEST_F(FirstPayPanelTest, AProofForAnotherTimeOrAGiftAlreadyTakenGrantsNothing) {
    startServer(0);
    ConfigData* profile = ConfigData::GetInstance();
    FirstPayPanel* gift = openGift();
    ASSERT_NE(gift, nullptr);
    // A prize answer nobody asked for is ignored.
    gift->onGetPrizeCallback("0123456789abcdef0123456789abcdef");
    EXPECT_EQ(profile->getSilver(), 0u);
    EXPECT_TRUE(KRMessageBox::shown().empty());
    // A proof one character off.
    gift->onRequestLingQuStateCallback(2);
    gift->requestGetPrize();
    gift->onServerTimeCallback(1234);
    // The token covers the player's ID followed directly by the time: for ID 7 the text would be
    // "71234".
    std::string token = StringTool::MakeMD5TokenStr_Server(std::to_string(profile->getUID()) + "1234");
    // The swap guarantees a real change: 'a' turns into 'b' and any other character into 'a',
    // while the length stays the same.
    token[5] = token[5] == 'a' ? 'b' : 'a';
    gift->onGetPrizeCallback(token);
    EXPECT_EQ(profile->getSilver(), 0u);
    ASSERT_FALSE(KRMessageBox::shown().empty());
    EXPECT_EQ(KRMessageBox::shown().back().text, "奖励领取出错，请重试！");
    // The right proof for a gift the profile already holds.
    profile->setFirstPayGot(true);
    // The same steps again, now with a correct token, so only the flag in the profile can stop the
    // credit.
    gift->requestGetPrize();
    gift->onServerTimeCallback(1234);
    gift->onGetPrizeCallback(StringTool::MakeMD5TokenStr_Server(std::to_string(profile->getUID()) + "1234"));
    EXPECT_EQ(profile->getSilver(), 0u);
}
