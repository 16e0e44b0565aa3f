/*
 * Runs the revive offer as a small state machine in which m_iMode decides what the OK button does.
 * init chooses the free or the gold mode, and figureNeedBuyGold moves gold to purchase when the
 * player is short. Spending and buying are answered later through callbacks, so two pending flags
 * keep a second tap from sending a second request. Each way out calls close() before it posts the
 * player's choice, so the panel has left the scene when the listeners react.
 */
#include "view/ui/RevivePanel.h"

#include "app/GameConfig.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "model/GameModel.h"
#include "net/MsgReqRes.h"
#include "tools/FormatString.h"
#include "view/ui/LoadingLayer.h"
#include "view/widget/JButton.h"
#include "view/widget/KRMessageBox.h"
#include "view/widget/NumberSprite.h"
#include "view/widget/ShowTip.h"
#include "vo/ConfigData.h"
#include "vo/ExchangeVO.h"

namespace {
const char* const kBuyGoldSuccess = "onBuyGoldSuccess";
const char* const kBuyGoldFailed = "onBuyGoldFailed";
constexpr float kTextSize = 35;
const engine::Color3B kTextColour{253, 185, 44};
constexpr float kButtonGap = 30, kButtonRaise = 20, kTitleDrop = 10;
constexpr float kTextX = 30, kGoldIconX = 300, kNumberInsetX = 200;

// One price band: the price holds for paid counts up to and including upToPaid.
struct PriceStep {
    int upToPaid;
    int price;
};
// Must stay sorted by upToPaid, because RevivePrice takes the first band that fits. Counts above
// the last band cost kTopPrice.
constexpr PriceStep kPrices[] = {{1, 10}, {4, 30}, {7, 50}};
constexpr int kTopPrice = 100;

// Returns null when the label cannot be created, so callers test the result before adding it.
engine::Label* panelText(const std::string& text, const engine::Vec2& anchor, const engine::Vec2& place) {
    engine::Label* label = engine::Label::create(text, GameConfig::GAME_FONT, kTextSize);
    if (!label) return nullptr;
    label->setColor(kTextColour);
    label->setAnchorPoint(anchor);
    label->setPosition(place);
    return label;
}
}  // namespace

RevivePanel* RevivePanel::create() { return engine::createAutoreleased<RevivePanel>(); }

RevivePanel::~RevivePanel() { stopObserving(); }

// With these bands, 0 or 1 paid revives cost 10, 2 to 4 cost 30, 5 to 7 cost 50, and from 8 on the
// price is 100.
int RevivePanel::RevivePrice(int paid) {
    for (const PriceStep& step : kPrices)
        if (paid <= step.upToPaid) return step.price;
    return kTopPrice;
}

int RevivePanel::FirstPackAbove(const engine::Array* list, int price) {
    if (!list) return -1;
    for (std::size_t i = 0; i < list->count(); ++i) {
        const auto* entry = dynamic_cast<const ExchangeVO*>(list->at(i));
        // The pack must hold strictly more than the price: for a price of 30, a pack of 30 is
        // passed over and one of 60 is taken. List order decides, not the smallest fitting pack.
        // The index counts entries of all types, so it is valid for the whole list.
        if (entry && entry->getType() == EXCHANGE_GOLD_FOR_MONEY && entry->getNumLeft() > price) return static_cast<int>(i);
    }
    return -1;
}

bool RevivePanel::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    if (engine::Sprite* dim = engine::Sprite::create("alphaBg.png", false)) {
        dim->setPosition(win.width / 2, win.height / 2);
        dim->setScaleX(win.width / dim->getContentSize().width);
        dim->setScaleY(win.height / dim->getContentSize().height);
        addChild(dim);
    }
    engine::Sprite* bg = engine::Sprite::create("CommonUI/MessageBoxBg", true);
    // Title, texts and figures are all children of this picture, so there is no panel without it.
    if (!bg) return false;
    bg->setPosition(win.width / 2, win.height / 2);
    addChild(bg);
    m_pPanelBg = bg;
    const engine::Vec2 at = bg->getPosition();
    const engine::Size size = bg->getContentSize();
    if (engine::Sprite* title = engine::Sprite::create("CommonUI/reviveTitle", true)) {
        title->setAnchorPoint({0.5f, 1});
        title->setPosition(size.width / 2, size.height - kTitleDrop);
        bg->addChild(title);
    }
    JButton* ok = JButton::create("LoginUI/SureBtn", "LoginUI/SureBtnCur");
    JButton* cancel = JButton::create("CommonUI/Cancel", "CommonUI/Cancelcur");
    // A panel that takes touches but lacks one of its two answers would be of no use, so both
    // buttons are required.
    if (!ok || !cancel) return false;
    // The buttons mirror each other around the panel's centre. With the centre at x 512, OK ends
    // at 482 and Cancel begins at 542. They are children of the layer, not of the background, so
    // they survive when figureNeedBuyGold empties the background.
    ok->setAnchorPoint({1, 0});
    ok->setPosition(at.x - kButtonGap, at.y - size.height / 2 + kButtonRaise);
    addChild(ok);
    cancel->setAnchorPoint({0, 0});
    cancel->setPosition(at.x + kButtonGap, at.y - size.height / 2 + kButtonRaise);
    addChild(cancel);
    m_pOkBtn = ok;
    m_pCancelBtn = cancel;

    const ConfigData* profile = ConfigData::GetInstance();
    // Free revives come first. This branch returns before a price is worked out, so m_iGoldCost
    // stays 0.
    if (profile->getReviveFreeCount() >= 1) {
        m_iMode = MODE_FREE;
        if (engine::Label* text = panelText(
                tools::formatString("共3次免费复活机会\n当前还有%d次\n是否立即复活？", profile->getReviveFreeCount()),
                {0.5f, 0}, {size.width / 2, size.height / 2}))
            bg->addChild(text);
        return true;
    }
    m_iMode = MODE_GOLD;
    // The price is fixed when the panel opens; the comparison, the pack search and the spend all
    // use this one value.
    m_iGoldCost = RevivePrice(GameModel::GetInstance()->getReviveCountOfCrtLevel());
    // Heights of the cost row and the balance row. For a background 300 high the texts stand at
    // 190 and 130, and their figures 10 higher.
    const float upper = size.height / 2 + 40, lower = size.height / 2 - 20;
    for (auto [text, y] : {std::pair{"需要消耗金条", upper}, std::pair{"当前剩余金条", lower}})
        if (engine::Label* label = panelText(text, {0, 0}, {kTextX, y})) bg->addChild(label);
    const std::pair<int, float> figures[] = {{m_iGoldCost, upper + 10}, {static_cast<int>(profile->getGold()), lower + 10}};
    for (const auto& [amount, y] : figures) {
        if (engine::Sprite* gold = engine::Sprite::create("CommonUI/Gold", true)) {
            gold->setPosition(kGoldIconX, y);
            bg->addChild(gold);
        }
        if (NumberSprite* number = NumberSprite::create(tools::formatString("%d", amount), NUMBER_TYPE_YELLOW, false)) {
            // Anchored at the right edge, so the cost and the balance line up on their last digits
            // whatever their lengths.
            number->setAnchorPoint({1, 0});
            number->setPosition(size.width - kNumberInsetX, y);
            bg->addChild(number);
        }
    }
    return true;
}

void RevivePanel::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher().addTargetedDelegate(this, kTouchPriority, true);
}

// Gives only the pressed look. The touch is claimed even when no button is hit, so that
// ccTouchEnded follows.
bool RevivePanel::ccTouchBegan(engine::Touch* touch) {
    const engine::Vec2 p = touch->getLocation();
    if (JButton* ok = m_pOkBtn.get(); ok && ok->hitPoint(p))
        ok->down();
    else if (JButton* cancel = m_pCancelBtn.get(); cancel && cancel->hitPoint(p))
        cancel->down();
    return true;
}

void RevivePanel::ccTouchEnded(engine::Touch* touch) {
    const engine::Vec2 p = touch->getLocation();
    JButton* ok = m_pOkBtn.get();
    JButton* cancel = m_pCancelBtn.get();
    const bool okHit = ok && ok->hitPoint(p);
    const bool cancelHit = !okHit && cancel && cancel->hitPoint(p);
    // Both buttons are released before any action, whichever was pressed, because the action may
    // close the panel and remove them.
    if (ok) ok->up();
    if (cancel) cancel->up();
    if (okHit)
        onOkBtnClick();
    else if (cancelHit)
        onCancenBtnClick();
}

void RevivePanel::onOkBtnClick() {
    ConfigData* profile = ConfigData::GetInstance();
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    switch (m_iMode) {
    case MODE_FREE:
        // The free revive needs no server answer. The used chance is written to the profile and
        // saved before the post, so listeners find the new count. After close() only the locals
        // fetched above are used.
        close();
        profile->useReviveFreeCount();
        profile->SaveConfig1();
        center.postNotification(GameConfig::CHOOSE_REVIVE);
        return;
    case MODE_GOLD:
        if (m_bSpendPending) return;
        if (!ShowTip::CheckNetOK()) {
            KRMessageBox::showMsgBox(1, "使用复活功能需要连接网络,请检查您的网络连接！");
            return;
        }
        // Having exactly the price is enough. The cost comes from RevivePrice and is positive, so
        // the cast to unsigned for the comparison does not change it.
        if (static_cast<uint32_t>(m_iGoldCost) <= profile->getGold()) {
            spend();
        } else if (GameModel::GetInstance()->GetExchangeList()) {
            // The store list is already in memory, so the offer can change at once without the
            // loading layer.
            figureNeedBuyGold();
        } else if (LoadingLayer* loading = LoadingLayer::create()) {
            addChild(loading);
            // Observed before the load starts, so the arrival cannot be missed. The loading layer
            // listens for the same name and closes itself, while this panel goes on to pick a
            // pack.
            center.addObserver(this, [this](engine::Ref*) { onExchangeXmlLoaded(); }, GameConfig::EXCHANGE_XML_ON_LOAD);
            loading->startLoadFile(tools::formatString("%s%s", GameConfig::URL_HEAD().c_str(), GameConfig::EXCHANGE_XML_FILE_URL),
                                   GameConfig::EXCHANGE_XML_ON_LOAD);
        }
        return;
    case MODE_PURCHASE:
        if (m_bSpendPending || m_bPurchasePending || m_iBuyIndex < 0) return;
        // The flag and both observers are set before ShopBuy, so even an answer that came during
        // that call would be handled.
        m_bPurchasePending = true;
        center.addObserver(this, [this](engine::Ref*) { onBuyGoldSuccess(); }, kBuyGoldSuccess);
        // The player backed out, or the purchase's gold did not come: OK may buy again.
        center.addObserver(this, [this](engine::Ref*) { m_bPurchasePending = false; }, kBuyGoldFailed);
        profile->setBuyGoldForRevive(true);
        profile->ShopBuy(m_iBuyIndex);
        return;
    default: return;
    }
}

// Asks the server to take the gold; nothing is revived or deducted here. The flag is raised before
// the request, and exactly one of the two outcomes follows up: confirmation closes the panel,
// failure lowers the flag.
void RevivePanel::spend() {
    m_bSpendPending = true;
    GoldChangeWatch watch;
    watch.owner = this;
    watch.onConfirmed = [this] { useGoldToRevive(); };
    // Refused or lost: the offer stays, and OK asks again.
    watch.onFailed = [this] { m_bSpendPending = false; };
    // The amount is a change to the balance, hence the minus: a price of 30 is sent as -30.
    MsgReqRes::GetInstance()->ReqChangeGold(-m_iGoldCost, REVIVE_GOLD, 0, 0, std::move(watch));
}

void RevivePanel::onExchangeXmlLoaded() {
    // One arrival is enough; a later load of the same list must not rework the offer.
    engine::NotificationCenter::getInstance().removeObserver(this, GameConfig::EXCHANGE_XML_ON_LOAD);
    figureNeedBuyGold();
}

void RevivePanel::figureNeedBuyGold() {
    engine::Array* list = GameModel::GetInstance()->GetExchangeList();
    const int index = FirstPackAbove(list, m_iGoldCost);
    if (index < 0) {
        // Nothing to buy: the offer stays a gold revive, and OK never buys a missing pack.
        KRMessageBox::showMsgBox(1, "找不到可以购买的道具来复活");
        return;
    }
    // The unchecked cast rests on FirstPackAbove, which returns only positions whose entry passed
    // a dynamic_cast to ExchangeVO.
    auto* entry = static_cast<ExchangeVO*>(list->at(static_cast<std::size_t>(index)));
    m_iMode = MODE_PURCHASE;
    m_iBuyIndex = index;
    m_pBuyEntry = entry;
    engine::Sprite* bg = m_pPanelBg.get();
    if (!bg) return;
    const engine::Size size = bg->getContentSize();
    // Clears the old title and the price rows to make room for the purchase text. OK and Cancel
    // stay, and OK now buys because the mode has changed.
    bg->removeAllChildrenWithCleanup(true);
    if (engine::Sprite* title = engine::Sprite::create("CommonUI/MTitleGoldTip", true)) {
        title->setAnchorPoint({0.5f, 1});
        title->setPosition(size.width / 2, size.height - kTitleDrop);
        bg->addChild(title);
    }
    // Money comes first in the sentence and gold second, so getNumRight is passed before
    // getNumLeft. A pack of 60 gold for 6 yuan reads as paying 6 to buy 60.
    if (engine::Label* text = panelText(tools::formatString("不够金条复活,\n需要充值%d元来购买%d金条吗？", entry->getNumRight(),
                                                            entry->getNumLeft()),
                                        {0, 0}, {kTextX, size.height / 2}))
        bg->addChild(text);
}

// The bought gold goes straight into the revive without another tap. m_iGoldCost still holds the
// price from init, not the size of the pack.
void RevivePanel::onBuyGoldSuccess() {
    engine::NotificationCenter::getInstance().removeObserver(this, kBuyGoldSuccess);
    m_bPurchasePending = false;
    spend();
}

// Reached only through a confirmed spend. The revive is counted here and not in the free branch,
// and it is counted before listeners hear of the choice.
void RevivePanel::useGoldToRevive() {
    m_bSpendPending = false;
    close();
    GameModel::GetInstance()->addReviveOnes();
    engine::NotificationCenter::getInstance().postNotification(GameConfig::CHOOSE_REVIVE);
}

void RevivePanel::onCancenBtnClick() {
    // The gold may already be taken: the server's answer decides, a confirmation still revives.
    if (m_bSpendPending) return;
    close();
    if (m_iMode == MODE_GOLD) GameModel::GetInstance()->setReviveCountOfCrtLevel(0);
    engine::NotificationCenter::getInstance().postNotification(GameConfig::CHOOSE_NOT_REVIVE);
}

// Observers are dropped before the children, so no callback meets a half-dismantled panel.
void RevivePanel::close() {
    stopObserving();
    removeAllChildrenWithCleanup(true);
    removeFromParentAndCleanup(true);
}

// Called from close(), onExit() and the destructor, so it can run several times for one panel and
// must stay harmless when repeated.
void RevivePanel::stopObserving() {
    engine::NotificationCenter::getInstance().removeAllObservers(this);
    // A purchase this panel started no longer waits for its gold.
    ConfigData::GetInstance()->setBuyGoldForRevive(false);
}

// Also covers a scene change that takes the panel away without close().
void RevivePanel::onExit() {
    stopObserving();
    engine::Layer::onExit();
}
