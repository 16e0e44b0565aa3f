#include "view/ui/dial/DialCongratePanel.h"

#include "app/GameConfig.h"
#include "engine/Director.h"
#include "engine/MenuItemImage.h"
#include "engine/NotificationCenter.h"
#include "net/DialModel.h"
#include "net/MsgReqRes.h"
#include "net/TalkingDataModel.h"
#include "tools/FormatString.h"
#include "view/ui/dial/Dial.h"
#include "view/ui/dial/DialGameView.h"
#include "view/ui/dial/DialPanelParts.h"
#include "vo/ConfigData.h"

namespace {
constexpr float kBoardShare = 0.8f;
constexpr float kCloseY = 280;
constexpr float kTextSize = 30;
constexpr float kGoScale = 0.6f;
constexpr int kSupplyCount = 10;
}  // namespace

bool DialCongratePanel::init() {
    if (!engine::Layer::init()) return false;
    engine::Director::getInstance()->getTouchDispatcher().addTargetedDelegate(this, 0, true);
    dialparts::addMask(this);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::Sprite* probe = dialparts::picture(GameConfig::dial_s_congratBg);
    const float width = probe->getContentSize().width;
    engine::Sprite* board = dialparts::addBoard(this, GameConfig::dial_s_congratBg, width > 0 ? win.width * kBoardShare / width : 1);
    const engine::Size size = board->getContentSize();
    const float w = size.width, h = size.height;
    engine::Menu* menu = dialparts::addCloseMenu(board, {w, kCloseY}, {0.5f, 0.5f}, [this] { onCloseBtnClick(); });

    const DialGameView* screen = DialGameView::GetInstance();
    const DialSelfPrizeVO* won = screen && screen->getDial() ? screen->getDial()->getWonRecord() : nullptr;
    const int prizeId = won ? won->prizeId : 0;
    const char* name = DialModel::GetInstance()->getPrizeNameByID(prizeId);
    engine::Label* label = engine::Label::create(tools::formatString("恭喜你，中奖啦！获得%s", name ? name : ""),
                                                 GameConfig::GAME_FONT, kTextSize);
    label->setPosition(w / 2, h / 2 - 70);
    board->addChild(label);
    m_pName = label;
    if (won && won->obj == 1) {
        m_bPhysical = true;
        label->setPosition(w / 2, h / 2);
        engine::Label* ask = engine::Label::create("快去完善收货信息吧", GameConfig::GAME_FONT, kTextSize);
        ask->setPosition(w / 2, h / 2 - 30);
        board->addChild(ask);
        auto* go = engine::MenuItemImage::create(GameConfig::dial_s_goNowBtn_up, GameConfig::dial_s_goNowBtn_down,
                                                 [this](engine::Ref*) { onGoBtnClick(); }, true);
        if (go) {
            go->setScale(kGoScale);
            go->setPosition(w / 2, 80);
            menu->addChild(go);
        }
    }
    payPrize(prizeId);
    return true;
}

void DialCongratePanel::payPrize(int prizeId) {
    const DialPrizeVO* prize = DialModel::GetInstance()->getPrizeVOByID(prizeId);
    if (!prize) return;
    ConfigData* profile = ConfigData::GetInstance();
    switch (prizeId) {
    case 4:
    case 5:
        TalkingDataModel::GetInstance()->setCrtRewardGold(prize->amount, "转盘抽到金条");
        MsgReqRes::GetInstance()->ReqChangeGold(prize->amount, DIAL_PRIZE_GOLD, 0, 0);
        break;
    case 6:
    case 8:
        profile->AddCoin(prize->amount, "转盘抽到银元");
        profile->SaveConfig();
        engine::NotificationCenter::getInstance().postNotification(GameConfig::SPEND_SILVER);
        break;
    case 7:
        profile->addSupplyForLevelRush(kSupplyCount);
        profile->AddSupplyNum_EndLess(kSupplyCount);
        profile->SaveConfig();
        break;
    default: break;  // physical prizes are delivered by post
    }
}

void DialCongratePanel::destory() { engine::Director::getInstance()->getTouchDispatcher().removeDelegate(this); }

void DialCongratePanel::onCloseBtnClick() {
    if (DialGameView* screen = DialGameView::GetInstance()) screen->removeCongraPanel();
}

void DialCongratePanel::onGoBtnClick() {
    DialGameView* screen = DialGameView::GetInstance();
    if (!screen) return;
    screen->removeCongraPanel();
    screen->showAddrsssPanel();
}

void DialCongratePanel::onExit() {
    destory();
    engine::Layer::onExit();
}
