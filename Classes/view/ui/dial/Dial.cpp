#include "view/ui/dial/Dial.h"

#include "app/GameConfig.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/MenuItemImage.h"
#include "engine/RotateBy.h"
#include "engine/Sequence.h"
#include "net/DialModel.h"
#include "net/JsonRead.h"
#include "view/ui/dial/DialCongratePanel.h"
#include "view/ui/dial/DialGameView.h"
#include "view/widget/KRMessageBox.h"

namespace {

constexpr int kFullTurns = 3600;
constexpr float kSpinSeconds = 3.0f;
constexpr float kOvershoot = 5;
constexpr float kSettleSeconds = 0.2f;
constexpr float kPanelDelay = 0.5f;

engine::Sprite* picture(const char* name) {
    engine::Sprite* sprite = engine::Sprite::create(name, true);
    return sprite ? sprite : engine::Sprite::create();
}

}  // namespace

std::string Dial::drawProof(int logid, int prize, int time) { return DialModel::drawProof(logid, prize, time); }

int Dial::drawTime() { return DialModel::GetInstance()->m_iDrawTime; }

bool Dial::init() {
    if (!engine::Sprite::init()) return false;
    // A draw confirmed after the screen closed is still the player's: paid without the panels.
    DialModel::GetInstance()->drawWithoutScreen = [](const Json::Value& reply) {
        const int logid = jsonread::Int(reply, "logid"), prize = jsonread::Int(reply, "prize");
        if (jsonread::Int(reply, "status") == 1 && jsonread::Text(reply, "token") == drawProof(logid, prize, drawTime()))
            DialCongratePanel::payPrize(prize);
    };

    engine::Sprite* disc = picture(GameConfig::dial_s_roundBottom);
    addChild(disc);
    m_pDisc = disc;
    engine::Sprite* ring = picture(GameConfig::dial_s_prizeRound);
    const engine::Size discSize = disc->getContentSize();
    ring->setPosition(discSize.width / 2, discSize.height / 2);
    disc->addChild(ring);
    addChild(picture(GameConfig::dial_s_roundCover));
    auto* start = engine::MenuItemImage::create(GameConfig::dial_s_start, GameConfig::dial_s_start,
                                                [this](engine::Ref*) { onStartClick(); }, true);
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    if (start) {
        start->setPosition(0, 0);
        menu->addChild(start);
    }
    addChild(menu);
    m_pMenu = menu;
    return true;
}

engine::Size Dial::GetContentSize() const {
    const engine::Sprite* disc = m_pDisc.get();
    return disc ? disc->getContentSize() : engine::Size{};
}

void Dial::onStartClick() {
    const DialGameView* screen = DialGameView::GetInstance();
    if (m_bSpinning || (screen && screen->anyPanelOpen())) return;
    m_bSpinning = true;
    DialModel::GetInstance()->requestServerTime(GameConfig::REG_ROUND);
}

void Dial::getPrizeCallback(const Json::Value& reply) {
    if (!m_bSpinning) return;
    if (jsonread::Int(reply, "status") != 1) {
        m_bSpinning = false;
        return;
    }
    const int logid = jsonread::Int(reply, "logid"), prize = jsonread::Int(reply, "prize");
    // A prize without a slot on the wheel cannot be shown or paid: treated as a bad reply.
    if (jsonread::Text(reply, "token") != drawProof(logid, prize, drawTime()) ||
        !DialModel::GetInstance()->getPrizeVOByID(prize)) {
        KRMessageBox::showMsgBox(MSG_TYPE_TIP, "抽奖数据有误，请重试!");
        m_bSpinning = false;
        return;
    }
    m_pWon = DialSelfPrizeVO::create(logid, " ", prize, jsonread::Int(reply, "obj"), 0);
    showRealPrize(prize);
}

void Dial::showRealPrize(int prizeId) {
    const DialPrizeVO* prize = DialModel::GetInstance()->getPrizeVOByID(prizeId);
    engine::Sprite* disc = m_pDisc.get();
    if (!prize || !disc) return;
    m_iTarget = prize->angle + kFullTurns;
    disc->runAction(engine::Sequence::create(engine::RotateBy::create(kSpinSeconds, m_iTarget + kOvershoot),
                                             engine::RotateBy::create(kSettleSeconds, -2 * kOvershoot),
                                             engine::CallFunc::create([this] { roundEnd(); }, this)));
}

void Dial::roundEnd() {
    if (engine::Sprite* disc = m_pDisc.get()) disc->setRotation(static_cast<float>(m_iTarget));
    runAction(engine::Sequence::create(engine::DelayTime::create(kPanelDelay),
                                       engine::CallFunc::create([this] { onDelay(); }, this)));
}

void Dial::onDelay() {
    m_bSpinning = false;
    if (DialGameView* screen = DialGameView::GetInstance()) screen->showCongratPanel();
    DialModel* model = DialModel::GetInstance();
    model->m_iChances = std::max(0, model->m_iChances - 1);
    if (DialGameView* screen = DialGameView::GetInstance()) screen->setSelfPrizeCount(model->m_iChances);
}
