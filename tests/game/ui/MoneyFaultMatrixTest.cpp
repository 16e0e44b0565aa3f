// Every money or grant path against every way the local server can fail its request, driven
// through the town's own panels: after the failed tap the client's gold is the server's, what
// the server recorded is what the client holds (nothing confirmed lost, nothing paid twice), and
// the same button works on the next tap.
#include "TownServicesFixture.h"

#include "app/GameConfig.h"
#include "app/PrewarSceneController.h"
#include "engine/Director.h"
#include "model/GameModel.h"
#include "net/DialModel.h"
#include "net/HostEntry.h"
#include "net/MsgReqRes.h"
#include "net/PendingPayments.h"
#include "net/SignModel.h"
#include "support/ExchangeList.h"
#include "support/RunningLayer.h"
#include "support/battle/HudButtons.h"
#include "view/map/CMainPlayer.h"
#include "view/map/FightLayer.h"
#include "view/scene/FightScene.h"
#include "view/scene/LoginScene.h"
#include "view/scene/PrewarScene.h"
#include "view/ui/BuySupplyCratePanel.h"
#include "view/ui/CommonDialog.h"
#include "view/ui/FirstPayPanel.h"
#include "view/ui/InviteAwardsPanel.h"
#include "view/ui/LevelRushPanel.h"
#include "view/ui/RevivePanel.h"
#include "view/ui/SelectWarBoard.h"
#include "view/ui/SkillIcon.h"
#include "view/ui/SkillSelectPanel.h"
#include "view/ui/SoldierIcon.h"
#include "view/ui/SoldierSelectPanel.h"
#include "view/ui/SpecialModeUILayer.h"
#include "view/ui/TwoButtonPanel.h"
#include "view/ui/dial/Dial.h"
#include "view/ui/dial/DialCongratePanel.h"
#include "view/ui/dial/DialGameView.h"
#include "view/ui/sign/PrizeView.h"
#include "view/ui/sign/SuperCalendar.h"
#include "view/ui/sign/ViewContainer.h"
#include "view/widget/JButton.h"
#include "view/widget/KRMessageBox.h"
#include "vo/ConfigData.h"
#include "vo/ExchangeVO.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace {

using korvath::server::Fault;
using korvath::server::FaultRule;
using townservices::TownServicesFixture;

enum class Mode { Refusal, BadProof, Http500, Dropped, TooLate, Duplicated };

// The client's transfer time-out, with room for a loaded machine, and a reply later than it.
constexpr double kTransferTimeout = 1.0;
constexpr std::chrono::milliseconds kLate{1500};
constexpr double kGameTimeout = InviteAwardsPanel::kReplyTimeoutSeconds + 1;  // game seconds
// The server's clock: noon of 2026-01-10 in the players' zone, so the month has days to make up.
constexpr std::int64_t kTenth = 1768017600;
constexpr int kPayment = 60;                       // gold of the pack the host reports paid
constexpr int kExchangeSilver = 2000, kExchangeGold = 10;
constexpr unsigned kSignSilver = 10000;
constexpr int kGoldPrize = 4;  // the wheel's "288金"
constexpr int kGoldPrizeGold = 288;
constexpr const char* kNickname = "tester";
constexpr int kWarAwardGold = 5;     // the first war's chapter award
constexpr int kSkillSlotGold = 100;  // the store list's price of the third skill slot

class MoneyFaultMatrix;

// One money or grant path: how its panel is opened, what its button does, and the two counts that
// must agree after every tap: what the client holds of it and what the server recorded.
struct Path {
    const char* name;
    const char* module;
    const char* action;  // the request that meets the fault
    bool once;           // a one-time grant: the next tap finds it granted
    std::function<void(MoneyFaultMatrix&)> open;
    std::function<void(MoneyFaultMatrix&)> tap;
    std::function<int(MoneyFaultMatrix&)> held;
    std::function<int(MoneyFaultMatrix&)> recorded;
};

class MoneyFaultMatrix : public TownServicesFixture,
                         public ::testing::WithParamInterface<std::tuple<std::size_t, Mode>> {
public:
    static const std::vector<Path>& paths();

    void SetUp() override {
        TownServicesFixture::SetUp();
        startServer(kStartGold);
        ConfigData* profile = ConfigData::GetInstance();
        profile->setSupplyCrate(0);
        profile->SetSilver(0);
        enterTown();
        MsgReqRes::GetInstance()->SetTransferTimeout(kTransferTimeout);
    }
    void TearDown() override {
        MsgReqRes::GetInstance()->SetTransferTimeout(0);
        ViewContainer::DestroyInstance();
        DialGameView::DestroyInstance();
        TownServicesFixture::TearDown();
    }

    // The town's sign-in screen with its month record.
    ViewContainer* openSignIn() {
        local->setNow(m_now);
        SignModel::GetInstance()->forgetSignedDay();
        town->onSignbtnClick();
        ViewContainer* screen = ViewContainer::GetInstance();
        EXPECT_NE(screen, nullptr);
        if (screen) waitFor([screen] { return !screen->getCalendar()->shapes().empty(); });
        settle();
        return screen;
    }
    void signOnServer(std::initializer_list<int> days) {
        local->server().editState([&](korvath::server::ServerState& state) {
            Json::Value& record = (*state.player(uid))["signs"]["2026-01"];
            record["signed"] = Json::Value(Json::arrayValue);
            for (int day : days) record["signed"].append(day);
        });
    }
    Json::Value monthOnServer() const { return local->player(uid)["signs"]["2026-01"]; }

    // The lottery screen from the town's activity button, its rules closed, with draws to spend.
    void openLottery() {
        local->giveDraws(uid, kDraws, {});
        town->onActivityBtnClick();
        waitFor([] { return DialGameView::GetInstance() != nullptr; });
        settle();
        if (DialGameView* screen = DialGameView::GetInstance()) screen->removeRuleView();
    }
    // A spin: the wheel turns to its prize and the win panel (which pays) is closed again.
    void spin() {
        DialGameView* screen = DialGameView::GetInstance();
        ASSERT_NE(screen, nullptr);
        Dial* dial = screen->getDial();
        dial->onStartClick();
        // A late answer still turns it: wait for the draw's end, in game time and in replies.
        for (int wait = 0; wait < 200 && dial->isSpinning(); ++wait) {
            nettest::LocalServer::pumpUntil([] { return false; }, std::chrono::milliseconds(20));
            app.advance(0.1);
        }
        settle();
        screen->removeCongraPanel();
    }
    int drawsSpent() const { return kDraws - DialModel::GetInstance()->m_iChances; }
    int drawsOnServer() const { return static_cast<int>(local->player(uid)["draws"].size()); }

    // Replies, the requests they send and the panels' frames, until all is quiet.
    void settle() {
        for (int round = 0; round < 3; ++round) {
            nettest::LocalServer::settle();
            app.step(2);
        }
    }
    // The player closes the boxes the failure showed: a tip by its one button, which also gives
    // the title its name box back.
    static void dismissBoxes() {
        while (KRMessageBox* box = KRMessageBox::getInstance()) {
            if (box->getKind() == MSG_TYPE_TIP || box->getKind() == MSG_TYPE_LOGIN_TIP) box->SureCallBack(nullptr);
            else box->onOkClick(nullptr);
        }
    }
    // Each tap is signed with a server second of its own, as a player's taps are.
    void tapPath(const Path& path) {
        local->setNow(++m_now);
        ++m_iTaps;
        path.tap(*this);
    }
    void tapJButton(const JButton* button) {
        ASSERT_NE(button, nullptr);
        app.tap(button->getParent()->convertToWorldSpace(button->getPosition()));
    }
    int spent(int unit) const { return unit > 0 ? static_cast<int>(kStartGold - serverGold()) / unit : 0; }

    // The supply store of an entry panel, opened by its button and built from its list.
    BuySupplyCratePanel* store(engine::Node* owner, const std::function<BuySupplyCratePanel*()>& open,
                               const std::function<void()> & tapButton) {
        if (BuySupplyCratePanel* shown = open(); shown && shown->IsBuilt()) return shown;
        tapButton();
        BuySupplyCratePanel* shown = childOf<BuySupplyCratePanel>(owner);
        if (!shown || !waitFor([shown] { return shown->IsBuilt(); })) return nullptr;
        app.step();
        m_iUnit = shown->UnitPrice();
        return shown;
    }
    void buyOne(BuySupplyCratePanel* shown) {
        ASSERT_NE(shown, nullptr);
        tapNode(shown->packRow(0));
        ASSERT_NE(shown->confirmPanel(), nullptr) << "the store sells";
        tapNode(shown->confirmPanel()->okButton());
    }

    // The war board over the town, as its war button shows it: every showing starts empty.
    void openWarBoard() {
        SelectWarBoard* board = SelectWarBoard::GetInstance();
        board->SelectWarBoardClear();
        town->addChild(board, 5, 16);
        board->ShowPanel(0);
        app.advance(0.05);
    }
    // The first war's award: its card's button opens the award, whose get button claims it.
    void claimWarAward() {
        SelectWarBoard* board = SelectWarBoard::GetInstance();
        if (!board->isAwardDialogOpen()) {
            engine::Node* award = board->getCard(0)->getChildByTag(SelectWarBoard::TAG_AWARD_MENU);
            if (!award) return;  // claimed: the card offers it no more
            tapNode(award->getChildren().front().get());
        }
        ASSERT_TRUE(board->isAwardDialogOpen());
        tapNode(app.findByPicture("warselect/GetBtn"));
    }
    // The pre-battle skill panel, reached from the soldier panel with one soldier chosen.
    SkillSelectPanel* openSkills() {
        PrewarSceneController::GetInstance();
        ConfigData* profile = ConfigData::GetInstance();
        profile->AddHonor(100000);
        for (int id : {1001, 10001, 10002, 10003}) profile->SetCurLevelByID(id, 1);
        profile->setCurChoose(1);
        app.director().runWithScene(PrewarScene::scene());
        app.step();
        app.advance(GameConfig::SCENE_CHANGE_TIME + GameConfig::PANEL_CHANGE_TIME + 0.05);
        PrewarScene* scene = testsupport::runningLayer<PrewarScene>();
        if (!scene) return nullptr;
        tapNode(scene->getSoldierPanel()->getCards().front()->getChildren().front().get());
        tapNode(scene->getContinueButton());
        app.advance(2 * GameConfig::PANEL_CHANGE_TIME + PrewarScene::kPanelSettleSeconds + 0.05);
        m_skills = scene->getSkillPanel();
        return m_skills.get();
    }
    // The battle after the skill panel, its hero fallen with no free revive left: the gold offer.
    void fallInBattle() {
        ConfigData* profile = ConfigData::GetInstance();
        while (profile->getReviveFreeCount() > 0) profile->useReviveFreeCount();
        SkillSelectPanel* skills = openSkills();
        ASSERT_NE(skills, nullptr);
        tapNode(skills->getCards().front());
        tapNode(testsupport::runningLayer<PrewarScene>()->getContinueButton());
        const auto inBattle = [] {
            return testsupport::runningLayer<FightScene>() && !engine::Director::getInstance()->isInTransition();
        };
        ASSERT_TRUE(app.runUntil(inBattle, 60 * 30)) << "the battle follows its loading";
        fellHero();
    }
    void fellHero() {
        FightLayer* battlefield = testsupport::runningLayer<FightScene>()->GetFightLayer();
        CMainPlayer* hero = battlefield->GetMainPlayer();
        hero->beHurt(hero->GetBlood() + 1);
        app.advance(4.5);
    }
    // The offer's OK; a revived hero falls again for the next offer.
    void revive() {
        if (!battlesupport::RunningRevivePanel()) fellHero();
        RevivePanel* panel = battlesupport::RunningRevivePanel();
        ASSERT_NE(panel, nullptr) << "the revive offer";
        battlesupport::TapButtonFace(app, panel->getOkButton());
        app.step();
    }
    // Short of gold, OK turns the offer into a pack's purchase, and its OK buys the pack through
    // the host, which reports it paid.
    void buyRevive() {
        if (!battlesupport::RunningRevivePanel()) fellHero();
        RevivePanel* panel = battlesupport::RunningRevivePanel();
        ASSERT_NE(panel, nullptr) << "the revive offer";
        if (panel->getMode() != RevivePanel::MODE_PURCHASE) {
            battlesupport::TapButtonFace(app, panel->getOkButton());
            settle();
        }
        panel = battlesupport::RunningRevivePanel();
        if (!panel || panel->getMode() != RevivePanel::MODE_PURCHASE) return;
        battlesupport::TapButtonFace(app, panel->getOkButton());
        if (!ConfigData::GetInstance()->getBuyGoldForRevive()) return;
        ++m_iPacksPaid;
        HostEntry::paySuccess(kPayment);
    }
    // Revives paid for with the gold the server took of `goldIn`, at the offer's rising prices.
    int revivesPaid(int goldIn) const {
        int paid = 0, left = goldIn - static_cast<int>(serverGold());
        while (left >= RevivePanel::RevivePrice(paid)) left -= RevivePanel::RevivePrice(paid++);
        return paid;
    }
    int packsOnServer() const { return m_iPacksPaid - static_cast<int>(PendingPayments::list().size()); }

    // No gold with the client nor on the server.
    void startWithNoGold() {
        local->server().editState([this](korvath::server::ServerState& state) { (*state.player(uid))["gold"] = 0; });
        ConfigData::GetInstance()->SetGold(0);
    }
    // The barracks list, its first card's upgrade short of silver.
    void openBarracks() {
        ConfigData* profile = ConfigData::GetInstance();
        profile->AddHonor(100000);
        m_iUpgradeId = profile->GetCurBarrackInfoVec().at(0).id;
        town->CreateMenuDialog(TOWN_BARRACKS);
        app.step();
    }
    // With no silver the card's upgrade offers the silver pack that covers it, and the offer's
    // button exchanges gold for it. Silver got earlier is put aside, so that every tap is short.
    void upgradeShortOfSilver() {
        ConfigData* profile = ConfigData::GetInstance();
        m_iBanked += static_cast<int>(profile->getSilver());
        profile->SetSilver(0);
        engine::TableViewCell* card = CommonDialog::getItemIDCellMap()[m_iUpgradeId].get();
        ASSERT_NE(card, nullptr) << "the barracks card";
        tapNode(card->getChildByTag(CommonDialog::kFrontTag)->getChildByTag(CommonDialog::kUpgradeButtonTag));
        ASSERT_TRUE(waitFor([] { return KRMessageBox::isOpen(); })) << "the exchange is offered";
        const auto* pack = dynamic_cast<const ExchangeVO*>(
            GameModel::GetInstance()->GetExchangeList()->at(static_cast<std::size_t>(profile->getSilverPackIndex())));
        ASSERT_NE(pack, nullptr);
        m_iUnit = pack->getNumRight();
        m_iSilverUnit = pack->getNumLeft();
        tapNode(app.findByPicture("LoginUI/SureBtn"));
    }

    // The title of a player with no account yet, its nickname panel in: an account made now starts
    // with the server's starting gold (none), as the fixture's player is left.
    void openNicknamePanel() {
        startWithNoGold();
        ConfigData* profile = ConfigData::GetInstance();
        profile->setUID(0);
        ASSERT_TRUE(profile->GetIsNewPlayer());
        app.director().replaceScene(LoginScene::scene());
        app.step();
        app.advance(2.9);
    }
    // The name typed into the panel's box and its OK tapped, while the title still asks for one.
    void registerName() {
        if (!ConfigData::GetInstance()->GetIsNewPlayer()) return;
        tapNode(app.findByTagPath("20/3"));
        app.typeText(kNickname);
        tapNode(app.findByPicture("LoginUI/SureBtn"));
    }
    // The server's account of the typed name (names are unique there), 0 if none, and whether the
    // client holds it.
    std::uint32_t accountNamed() const {
        std::uint32_t found = 0;
        local->server().editState([&found](korvath::server::ServerState& state) {
            if (const Json::Value* account = state.playerByNickname(kNickname)) found = (*account)["uid"].asUInt();
        });
        return found;
    }
    int accountHeld() const {
        const ConfigData* profile = ConfigData::GetInstance();
        return !profile->GetIsNewPlayer() && profile->getUID() != 0 && profile->getUID() == accountNamed();
    }

    // The locked third slot asks its price and OK buys it; a bought slot is locked no more.
    void buySkillSlot() {
        SkillSelectPanel* panel = m_skills.get();
        ASSERT_NE(panel, nullptr);
        if (!panel->getSlot(2)->isLocked()) return;
        tapNode(panel->getLockedSlot());
        ASSERT_TRUE(waitFor([] { return KRMessageBox::isOpen(); })) << "the slot asks its price";
        KRMessageBox::getInstance()->onOkClick(nullptr);
    }

    static constexpr uint32_t kStartGold = 500;
    static constexpr int kDraws = 10;
    std::int64_t m_now = kTenth;
    int m_iTaps = 0;
    int m_iUnit = 0;
    int m_iPacksPaid = 0;  // packs the host reported paid
    int m_iSilverUnit = 0;  // silver of the pack the upgrade offers
    int m_iUpgradeId = 0;
    int m_iBanked = 0;  // crates or silver credited earlier, put aside so that the same button offers again
    engine::WeakRef<LevelRushPanel> m_rush;
    engine::WeakRef<SpecialModeUILayer> m_endless;
    engine::WeakRef<FirstPayPanel> m_gift;
    engine::WeakRef<InviteAwardsPanel> m_invite;
    engine::WeakRef<SkillSelectPanel> m_skills;
    int m_iBoxesAtStart = 0;
};

int inviteTiersClaimed(const Json::Value& player) { return static_cast<int>(player["inviteClaimed"].size()); }

const std::vector<Path>& MoneyFaultMatrix::paths() {
    static const std::vector<Path> table = {
        {"StoreCrates", "Money", "index", false,
         [](MoneyFaultMatrix& f) {
             f.town->onLevelRushBtnClick();
             f.m_rush = childOf<LevelRushPanel>(f.town->uiLayer());
         },
         [](MoneyFaultMatrix& f) {
             LevelRushPanel* rush = f.m_rush.get();
             ASSERT_NE(rush, nullptr);
             ConfigData* profile = ConfigData::GetInstance();
             f.m_iBanked += profile->getSupplyCrate();
             profile->setSupplyCrate(0);
             f.buyOne(f.store(rush, [rush] { return rush->openStore(); }, [rush] { rush->onSupplyBtnClick(); }));
         },
         [](MoneyFaultMatrix& f) { return f.m_iBanked + ConfigData::GetInstance()->getSupplyCrate(); },
         [](MoneyFaultMatrix& f) { return f.spent(f.m_iUnit); }},
        {"ChargingBoxes", "Money", "index", false,
         [](MoneyFaultMatrix& f) {
             f.m_iBoxesAtStart = ConfigData::GetInstance()->GetSupplyNum_Endless();
             f.town->EndlessMode();
             f.m_endless = childOf<SpecialModeUILayer>(f.town->uiLayer());
         },
         [](MoneyFaultMatrix& f) {
             SpecialModeUILayer* endless = f.m_endless.get();
             ASSERT_NE(endless, nullptr);
             f.buyOne(f.store(endless, [endless] { return endless->openStore(); },
                              [&f, endless] { f.tapNode(f.pictureUnder(endless, "EndlessUI/chongdian")); }));
         },
         [](MoneyFaultMatrix& f) { return ConfigData::GetInstance()->GetSupplyNum_Endless() - f.m_iBoxesAtStart; },
         [](MoneyFaultMatrix& f) { return f.spent(f.m_iUnit); }},
        {"FirstPurchaseGift", "PayFirst", "getPrize", true,
         [](MoneyFaultMatrix& f) {
             f.local->server().editState([&f](korvath::server::ServerState& state) { (*state.player(f.uid))["paid"] = true; });
             ConfigData::GetInstance()->setFirstPayGot(false);
             f.town->onShouCHongClick();
             f.m_gift = childOf<FirstPayPanel>(f.town);
         },
         [](MoneyFaultMatrix& f) {
             ASSERT_NE(f.m_gift.get(), nullptr);
             f.tapJButton(f.m_gift->claimButton());
         },
         [](MoneyFaultMatrix&) { return static_cast<int>(ConfigData::GetInstance()->getSilver() / FirstPayPanel::kSilver); },
         [](MoneyFaultMatrix& f) { return f.local->player(f.uid)["firstPayClaimed"].asBool() ? 1 : 0; }},
        {"InvitationTier", "Invite", "prize", false,
         [](MoneyFaultMatrix& f) {
             f.local->server().editState(
                 [&f](korvath::server::ServerState& state) { (*state.player(f.uid))["inviteCount"] = InviteAwardsPanel::kTiers; });
             ConfigData* profile = ConfigData::GetInstance();
             for (auto claimed : {&ConfigData::setbLingQuBtnOpen, &ConfigData::setbLingQuBtn1Open, &ConfigData::setbLingQuBtn2Open,
                                  &ConfigData::setbLingQuBtn3Open, &ConfigData::setbLingQuBtn4Open})
                 (profile->*claimed)(false);
             f.town->menuInviteAwardsCallBack();
             f.m_invite = childOf<InviteAwardsPanel>(f.town);
             f.settle();
         },
         [](MoneyFaultMatrix& f) {
             InviteAwardsPanel* panel = f.m_invite.get();
             ASSERT_NE(panel, nullptr);
             int tier = 1;
             while (tier <= InviteAwardsPanel::kTiers && panel->isTierClaimed(tier)) ++tier;
             ASSERT_LE(tier, InviteAwardsPanel::kTiers);
             f.app.tap(panel->convertToWorldSpace(panel->getTierButton(tier)->getPosition()));
         },
         [](MoneyFaultMatrix& f) {
             int claimed = 0;
             for (int tier = 1; tier <= InviteAwardsPanel::kTiers; ++tier) claimed += f.m_invite->isTierClaimed(tier);
             return claimed;
         },
         [](MoneyFaultMatrix& f) { return inviteTiersClaimed(f.local->player(f.uid)); }},
        // The host reports a paid pack: every paid pack reaches the server, once (one still kept
        // for sending is not lost).
        {"Payment", "Money", "index", false, [](MoneyFaultMatrix&) {},
         [](MoneyFaultMatrix&) { HostEntry::paySuccess(kPayment); },
         [](MoneyFaultMatrix& f) { return f.m_iTaps - static_cast<int>(PendingPayments::list().size()); },
         [](MoneyFaultMatrix& f) { return static_cast<int>(f.serverGold() - kStartGold) / kPayment; }},
        {"SilverExchange", "Money", "index", false,
         [](MoneyFaultMatrix&) {
             GameModel::GetInstance()->setExchangeList(testsupport::ExchangeList({{2, kExchangeSilver, kExchangeGold}}));
         },
         [](MoneyFaultMatrix&) { ConfigData::GetInstance()->ShopBuy(0); },
         [](MoneyFaultMatrix&) { return static_cast<int>(ConfigData::GetInstance()->getSilver()) / kExchangeSilver; },
         [](MoneyFaultMatrix& f) { return f.spent(kExchangeGold); }},
        {"SignIn", "Sign", "sign", true, [](MoneyFaultMatrix& f) { f.openSignIn(); },
         [](MoneyFaultMatrix&) {
             ASSERT_NE(ViewContainer::GetInstance(), nullptr);
             ViewContainer::GetInstance()->onSignBtnClick();
         },
         [](MoneyFaultMatrix&) { return SignModel::GetInstance()->isTodaySigned() ? 1 : 0; },
         [](MoneyFaultMatrix& f) { return static_cast<int>(f.monthOnServer()["signed"].size()); }},
        {"MakeUp", "Sign", "patch", false,
         [](MoneyFaultMatrix& f) {
             ConfigData::GetInstance()->SetSilver(kSignSilver);
             f.openSignIn();
         },
         [](MoneyFaultMatrix&) {
             ViewContainer* screen = ViewContainer::GetInstance();
             ASSERT_NE(screen, nullptr);
             SuperCalendar* calendar = screen->getCalendar();
             const SignModel* model = SignModel::GetInstance();
             int day = 1;
             while (day < model->m_iNowDay && (model->checkSignDay(day) || model->checkPatchSignDay(day))) ++day;
             ASSERT_LT(day, model->m_iNowDay) << "a past day to make up";
             const int first = SuperCalendar::firstWeekday(calendar->m_iYear, calendar->m_iMonth);
             calendar->onFingerEnded(calendar->convertToWorldSpace(SuperCalendar::cellPosition(first + day - 1)));
             screen->onSignBtnClick();
             ASSERT_TRUE(KRMessageBox::isOpen()) << "the make-up asks first";
             KRMessageBox::getInstance()->onOkClick(nullptr);
         },
         [](MoneyFaultMatrix&) {
             return static_cast<int>(kSignSilver - ConfigData::GetInstance()->getSilver()) / SignModel::kPatchSignCost;
         },
         [](MoneyFaultMatrix& f) { return static_cast<int>(f.monthOnServer()["patched"].size()); }},
        {"SignInPrize", "Sign", "receive", false,
         [](MoneyFaultMatrix& f) {
             f.signOnServer({1, 2, 3, 4, 5, 6, 7});
             f.openSignIn();
         },
         [](MoneyFaultMatrix&) {
             ViewContainer* screen = ViewContainer::GetInstance();
             ASSERT_NE(screen, nullptr);
             PrizeView* strip = screen->getPrizeView();
             int tile = 0;
             while (tile < PrizeView::kTiles && strip->tile(tile)->getData()->status != 0) ++tile;
             ASSERT_LT(tile, PrizeView::kTiles) << "a prize to claim";
             strip->requestGetPrize(strip->tileItem(tile));
         },
         [](MoneyFaultMatrix&) {
             PrizeView* strip = ViewContainer::GetInstance()->getPrizeView();
             int claimed = 0;
             for (int tile = 0; tile < PrizeView::kTiles; ++tile) claimed += strip->tile(tile)->getData()->status == 1;
             return claimed;
         },
         [](MoneyFaultMatrix& f) { return static_cast<int>(f.monthOnServer()["received"].size()); }},
        // Each draw the server recorded is the player's: the wheel turns for it and it is counted.
        {"LotteryDraw", "Round", "round", false, [](MoneyFaultMatrix& f) { f.openLottery(); },
         [](MoneyFaultMatrix& f) { f.spin(); }, [](MoneyFaultMatrix& f) { return f.drawsSpent(); },
         [](MoneyFaultMatrix& f) { return f.drawsOnServer(); }},
        // A won 288-gold prize, paid by the win panel against the server's unclaimed draw of it.
        {"LotteryGoldPrize", "Money", "index", false,
         [](MoneyFaultMatrix& f) {
             f.local->giveDraws(f.uid, 0, {{1, kGoldPrize, 0}, {2, kGoldPrize, 0}, {3, kGoldPrize, 0}, {4, kGoldPrize, 0}});
             f.local->server().editState([&f](korvath::server::ServerState& state) {
                 for (Json::Value& draw : (*state.player(f.uid))["draws"]) draw["gold"] = kGoldPrizeGold;
             });
         },
         [](MoneyFaultMatrix&) { DialCongratePanel::payPrize(kGoldPrize); },
         [](MoneyFaultMatrix&) { return static_cast<int>(ConfigData::GetInstance()->getGold() - kStartGold) / kGoldPrizeGold; },
         [](MoneyFaultMatrix& f) { return static_cast<int>(f.serverGold() - kStartGold) / kGoldPrizeGold; }},
        // The first war's chapter award: its gold from the server, once.
        {"WarAward", "Money", "index", true, [](MoneyFaultMatrix& f) { f.openWarBoard(); },
         [](MoneyFaultMatrix& f) { f.claimWarAward(); },
         [](MoneyFaultMatrix&) { return ConfigData::GetInstance()->IsAwardGet(0) ? 1 : 0; },
         [](MoneyFaultMatrix& f) { return static_cast<int>(f.serverGold() - kStartGold) / kWarAwardGold; }},
        // The pre-battle third skill slot, bought once with gold.
        {"ThirdSkillSlot", "Money", "index", true, [](MoneyFaultMatrix& f) { f.openSkills(); },
         [](MoneyFaultMatrix& f) { f.buySkillSlot(); },
         [](MoneyFaultMatrix&) { return ConfigData::GetInstance()->getHaveThiredSkillSlot() ? 1 : 0; },
         [](MoneyFaultMatrix& f) { return f.spent(kSkillSlotGold); }},
        // The fallen hero's revive, paid in gold: each the server took brings the hero back.
        {"ReviveSpend", "Money", "index", false, [](MoneyFaultMatrix& f) { f.fallInBattle(); },
         [](MoneyFaultMatrix& f) { f.revive(); },
         [](MoneyFaultMatrix&) { return GameModel::GetInstance()->getReviveCountOfCrtLevel(); },
         [](MoneyFaultMatrix& f) { return f.revivesPaid(kStartGold); }},
        // The revive bought with a pack when the gold is short: each pack the server took pays a
        // revive, each revive was paid.
        {"RevivePurchase", "Money", "index", false,
         [](MoneyFaultMatrix& f) {
             f.startWithNoGold();
             GameModel::GetInstance()->setExchangeList(testsupport::ExchangeList({{1, kPayment, 6}}));
             f.fallInBattle();
         },
         [](MoneyFaultMatrix& f) { f.buyRevive(); },
         [](MoneyFaultMatrix&) { return GameModel::GetInstance()->getReviveCountOfCrtLevel(); },
         [](MoneyFaultMatrix& f) { return f.revivesPaid(kPayment * f.packsOnServer()); }},
        // The upgrade card's shortcut: silver short, the offered pack is bought with gold.
        {"UpgradeShortcut", "Money", "index", false, [](MoneyFaultMatrix& f) { f.openBarracks(); },
         [](MoneyFaultMatrix& f) { f.upgradeShortOfSilver(); },
         [](MoneyFaultMatrix& f) {
             const int silver = f.m_iBanked + static_cast<int>(ConfigData::GetInstance()->getSilver());
             return f.m_iSilverUnit ? silver / f.m_iSilverUnit : 0;
         },
         [](MoneyFaultMatrix& f) { return f.spent(f.m_iUnit); }},
        // The title's nickname: one account, the client's.
        {"Registration", "User", "newgame", true, [](MoneyFaultMatrix& f) { f.openNicknamePanel(); },
         [](MoneyFaultMatrix& f) { f.registerName(); }, [](MoneyFaultMatrix& f) { return f.accountHeld(); },
         [](MoneyFaultMatrix& f) { return f.accountNamed() ? 1 : 0; }},
    };
    return table;
}

FaultRule ruleFor(const Path& path, Mode mode) {
    switch (mode) {
    case Mode::Refusal: return {Fault::Refuse, path.module, path.action};
    case Mode::BadProof: return {Fault::BadToken, path.module, path.action};
    case Mode::Http500: return {Fault::Http500, path.module, path.action};
    case Mode::Dropped: return {Fault::Drop, path.module, path.action};
    case Mode::TooLate: return {Fault::Delay, path.module, path.action, 1, kLate};
    case Mode::Duplicated: return {Fault::Replay, path.module, path.action};
    }
    return {};
}

TEST_P(MoneyFaultMatrix, TheMoneyAgreesAndTheButtonWorksAgain) {
    const auto [index, mode] = GetParam();
    const Path& path = paths()[index];
    ConfigData* profile = ConfigData::GetInstance();
    path.open(*this);
    if (mode == Mode::Duplicated) {
        // A first reply for the server to send again.
        tapPath(path);
        settle();
        dismissBoxes();
    }
    local->server().injectFault(ruleFor(path, mode));
    tapPath(path);
    settle();
    // A reply later than the panels' own wait arrives after it.
    app.advance(kGameTimeout);
    settle();
    local->server().clearFaults();
    dismissBoxes();
    EXPECT_EQ(profile->getGold(), serverGold()) << "after the fault";
    // A lost answer leaves the grant with the server until the next tap fetches it; nothing is held
    // that the server did not record.
    EXPECT_LE(path.held(*this), path.recorded(*this)) << "after the fault: held vs recorded";

    const int before = path.recorded(*this);
    tapPath(path);
    settle();
    EXPECT_EQ(profile->getGold(), serverGold()) << "after the next tap";
    EXPECT_EQ(path.held(*this), path.recorded(*this)) << "after the next tap: held vs recorded";
    if (path.once) EXPECT_EQ(path.recorded(*this), 1) << "granted once";
    else EXPECT_GT(path.recorded(*this), before) << "the next tap went through";
}

// Bad proof is left out where the reply carries no proof: the invitation tier's and the
// sign-in's answers are a bare status and the grant's table, the registration's the new account.
bool applies(std::size_t index, Mode mode) {
    static const std::vector<std::string> kNoProof = {"InvitationTier", "SignIn", "MakeUp", "SignInPrize", "Registration"};
    const std::string name = MoneyFaultMatrix::paths()[index].name;
    return !(mode == Mode::BadProof && std::find(kNoProof.begin(), kNoProof.end(), name) != kNoProof.end());
}

std::vector<std::tuple<std::size_t, Mode>> cases() {
    std::vector<std::tuple<std::size_t, Mode>> all;
    for (std::size_t i = 0; i < MoneyFaultMatrix::paths().size(); ++i)
        for (Mode mode : {Mode::Refusal, Mode::BadProof, Mode::Http500, Mode::Dropped, Mode::TooLate, Mode::Duplicated})
            if (applies(i, mode)) all.emplace_back(i, mode);
    return all;
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<std::size_t, Mode>>& info) {
    static const char* const kModes[] = {"Refusal", "BadProof", "Http500", "Dropped", "TooLate", "Duplicated"};
    return std::string(MoneyFaultMatrix::paths()[std::get<0>(info.param)].name) + "_" +
           kModes[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Paths, MoneyFaultMatrix, ::testing::ValuesIn(cases()), caseName);

}  // namespace
