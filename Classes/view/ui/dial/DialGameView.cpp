#include "view/ui/dial/DialGameView.h"

#include "app/GameConfig.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/NotificationCenter.h"
#include "view/ui/UiParts.h"
#include "view/ui/dial/Dial.h"
#include "view/ui/dial/DialAddressPanel.h"
#include "view/ui/dial/DialCongratePanel.h"
#include "view/ui/dial/DialPanelParts.h"
#include "view/ui/dial/DialPlayerListView.h"
#include "view/ui/dial/DialRuleView.h"
#include "view/ui/dial/DialSelfInfoPanel.h"

namespace {
engine::WeakRef<DialGameView> s_instance;
constexpr float kWheelHeightShare = 0.9f;
constexpr float kBackHeightShare = 0.1f;
constexpr float kCounterX = 136;
}  // namespace

const char* const DialGameView::REMOVE_DIAL_GAMEVIEW = "REMOVE_DIAL_GAMEVIEW";

DialGameView* DialGameView::CreateInstance() {
    DialGameView* screen = engine::createAutoreleased<DialGameView>();
    s_instance = screen;
    return screen;
}

DialGameView* DialGameView::GetInstance() { return s_instance.get(); }

void DialGameView::DestroyInstance() {
    DialGameView* screen = s_instance.get();
    if (!screen) return;
    s_instance.reset();
    // Closed: a draw answered from now on is paid without the panels.
    DialModel::GetInstance()->setView(nullptr, nullptr);
    screen->removeAllChildren();
    screen->removeFromParent();
}

bool DialGameView::init() {
    if (!engine::Layer::init()) return false;
    engine::Director::getInstance()->getTouchDispatcher().addTargetedDelegate(this, 0, true);
    DialModel* model = DialModel::GetInstance();
    model->setView(this, this);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float W = win.width, H = win.height;

    engine::Sprite* bg = dialparts::picture(GameConfig::dial_s_bg);
    bg->setAnchorPoint({0, 0});
    const engine::Size bgSize = bg->getContentSize();
    if (bgSize.width > 0 && bgSize.height > 0) {
        bg->setScaleX(W / bgSize.width);
        bg->setScaleY(H / bgSize.height);
    }
    addChild(bg);

    Dial* dial = Dial::create();
    const engine::Size disc = dial->GetContentSize();
    if (disc.height > H) dial->setScale(static_cast<float>(static_cast<int>(H * kWheelHeightShare)) / disc.height);
    dial->setPosition(disc.width * dial->getScale() / 2 + 10, H / 2);
    addChild(dial);
    m_pDial = dial;

    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    addChild(menu);
    auto* back = engine::MenuItemImage::create(GameConfig::dial_s_backBtn_up, GameConfig::dial_s_backBtn_down,
                                               [this](engine::Ref*) { onBackBtnClick(); }, true);
    auto* rules = engine::MenuItemImage::create(GameConfig::dial_s_ruleBtn_up, GameConfig::dial_s_ruleBtn_down,
                                                [this](engine::Ref*) { onRuleBtnClick(); }, true);
    engine::Vec2 backAt{W - 30, 10};
    float backWidth = 0;
    if (back) {
        const engine::Size size = back->getContentSize();
        if (size.height > 0) back->setScale(H * kBackHeightShare / size.height);
        back->setAnchorPoint({1, 0});
        back->setPosition(backAt);
        backWidth = size.width * back->getScale();
        menu->addChild(back);
    }
    if (rules) {
        rules->setAnchorPoint({0, 1});
        rules->setPosition(uiparts::kEdgeMargin, H - uiparts::kEdgeMargin);
        menu->addChild(rules);
    }
    engine::Sprite* badge = dialparts::picture(GameConfig::dial_s_prizeCount);
    badge->setAnchorPoint({1, 0});
    badge->setPosition(backAt.x - backWidth - 10, backAt.y + 5);
    addChild(badge);
    NumberSprite* counter = NumberSprite::create("0", NUMBER_TYPE_GREEN, true);
    counter->setPosition(kCounterX, badge->getContentSize().height / 2);
    badge->addChild(counter);
    m_pCounter = counter;

    DialPlayerListView* list = DialPlayerListView::create();
    addChild(list);
    m_pPlayerList = list;
    onRuleBtnClick();
    model->requestServerTime(GameConfig::REG_CHANCE);
    return true;
}

void DialGameView::onExit() {
    engine::Director::getInstance()->getTouchDispatcher().removeDelegate(this);
    engine::Layer::onExit();
}

bool DialGameView::anyPanelOpen() const { return m_pAddress || m_pCongrat || m_pSelfInfo || m_pRule; }

void DialGameView::onRuleBtnClick() {
    if (anyPanelOpen()) return;
    DialRuleView* rules = DialRuleView::create();
    addChild(rules);
    m_pRule = rules;
}

void DialGameView::removeRuleView() {
    if (DialRuleView* rules = m_pRule.get()) rules->removeFromParent();
    m_pRule.reset();
}

void DialGameView::showSelfInfoPanel() {
    if (m_pSelfInfo) return;
    DialSelfInfoPanel* panel = DialSelfInfoPanel::create();
    addChild(panel);
    m_pSelfInfo = panel;
}

void DialGameView::removeSelfInfoPanel() {
    if (auto* panel = dynamic_cast<DialSelfInfoPanel*>(m_pSelfInfo.get())) {
        panel->destory();
        panel->removeFromParent();
    }
    m_pSelfInfo.reset();
}

void DialGameView::showCongratPanel() {
    if (m_pCongrat) return;
    DialCongratePanel* panel = DialCongratePanel::create();
    addChild(panel);
    m_pCongrat = panel;
}

void DialGameView::removeCongraPanel() {
    if (DialCongratePanel* panel = m_pCongrat.get()) {
        panel->destory();
        panel->removeFromParent();
    }
    m_pCongrat.reset();
}

void DialGameView::showAddrsssPanel() {
    if (m_pAddress) return;
    DialAddressPanel* panel = DialAddressPanel::create();
    addChild(panel);
    m_pAddress = panel;
}

void DialGameView::removeAddressPanel() {
    if (auto* panel = dynamic_cast<DialAddressPanel*>(m_pAddress.get())) {
        panel->destory();
        panel->removeFromParent();
    }
    m_pAddress.reset();
}

void DialGameView::onBackBtnClick() {
    if (anyPanelOpen()) return;
    engine::NotificationCenter::getInstance().postNotification(REMOVE_DIAL_GAMEVIEW);
}

void DialGameView::setSelfPrizeCount(int chances) {
    m_iShownChances = chances;
    if (NumberSprite* counter = m_pCounter.get()) counter->ChangeNumberString(std::to_string(chances));
}

void DialGameView::getPrizeCallback(const Json::Value& reply) {
    if (Dial* dial = m_pDial.get()) dial->getPrizeCallback(reply);
}

void DialGameView::setPlayerListData(const Json::Value& reply) {
    if (DialPlayerListView* list = m_pPlayerList.get()) list->setData(reply);
}

void DialGameView::setSelfPrizeData(engine::Array* prizes) {
    if (auto* panel = dynamic_cast<DialSelfInfoPanel*>(m_pSelfInfo.get())) panel->setData(prizes);
    if (auto* form = dynamic_cast<DialAddressPanel*>(m_pAddress.get())) form->onSelfPrizesLoaded(prizes && !prizes->empty());
}

void DialGameView::reSetAddressPanel() {
    if (auto* panel = dynamic_cast<DialAddressPanel*>(m_pAddress.get())) panel->reSetPos();
}
