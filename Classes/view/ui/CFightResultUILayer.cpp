/*
 * Builds and plays the panel shown when a battle ends. ShowResult lays it out in 1024 x 768 design
 * coordinates with the result board hidden; a delayed action then runs FadeInStep1, which reveals
 * the board, starts the star timer and schedules allowTouch. From then on a touch end goes to
 * onTap, which opens the unlock dialog or posts the notification to leave. m_bWin steers layout,
 * sound and exit, while m_pStars is filled by ShowResult, revealed by ShowStar and emptied by
 * onTap.
 */
#include "view/ui/CFightResultUILayer.h"

#include "app/CGameScale.h"
#include "app/CSingleton.h"
#include "app/CSound.h"
#include "app/GameConfig.h"
#include "app/events/ShowFightResultEvent.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Draw.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/NotificationCenter.h"
#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/CKrLevelUpInfo.h"
#include "net/Platform.h"
#include "tools/FormatString.h"
#include "view/Teaching/CTeachingMgr.h"
#include "view/map/BaseEffect.h"
#include "view/scene/FightSceneEvent.h"
#include "view/widget/KRMessageBox.h"
#include "view/widget/NumberSprite.h"
#include "view/widget/ShowTip.h"
#include "vo/ConfigData.h"

namespace {
constexpr float kDesignW = 1024, kDesignH = 768;
constexpr int kWinSound = 1000010, kLoseSound = 1000011;
constexpr float kShowDelay = 0.5f, kFadeIn = 0.4f, kStarStep = 0.2f, kTouchDelay = 1;
constexpr float kDim = 0.75f;
const char* const kStarKey = "ShowStar";
const char* const kTouchKey = "allowTouch";

struct StarPlace {
    const char* picture;
    engine::Vec2 place;
};
// The index matches the Star enum and the earned array in ShowResult, so the three must keep one
// order. Places are in the result board's own coordinates.
constexpr StarPlace kStars[] = {
    {"FightSceneIcons/RStar", {196, 305}}, {"FightSceneIcons/GStar", {290, 318}}, {"FightSceneIcons/BStar", {386, 323}},
    {"FightSceneIcons/PStar", {480, 317}}, {"FightSceneIcons/YSatr", {576, 305}},
};
const engine::Vec2 kStarEffectPlace{-240, 260};
constexpr float kFigureX = 520;
constexpr float kSilverY = 190, kThirdY = 130, kHonourY = 75;
constexpr float kShareScale = 1.4f, kShareY = 15, kShareGap = 10, kShareTipRaise = 20;
constexpr float kPlateDrop = 50;

const engine::Vec2 kDialogCentre{512, 768.0f * 3 / 5};
constexpr float kIconDrop = 165, kNameDrop = 90, kNameGap = 10, kNameSize = 30;
}  // namespace

CFightResultUILayer* CFightResultUILayer::create() { return engine::createAutoreleased<CFightResultUILayer>(); }

CFightResultUILayer::~CFightResultUILayer() = default;

void CFightResultUILayer::onEnter() {
    engine::Layer::onEnter();
    m_bEntered = true;
}

void CFightResultUILayer::onExit() {
    m_bEntered = false;
    // The layer's exit also takes the touch delegate off.
    engine::Layer::onExit();
}

// Joins as a standard delegate, the kind that receives touches in sets, which is why
// ccTouchesEnded is the method overridden.
void CFightResultUILayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher().addStandardDelegate(this, kTouchPriority);
}

void CFightResultUILayer::draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld) {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // Starts a whole window left of and below the origin, because ShowResult shifts the layer: in
    // a window 1280 wide at scale 1 the layer begins at x 128, and a rectangle from the origin
    // would leave that strip undimmed.
    engine::Draw(renderer, nodeToWorld)
        .solidRect({-win.width, -win.height}, {2 * win.width, 2 * win.height}, {0, 0, 0, kDim});
}

void CFightResultUILayer::ShowResult(const ShowFightResultEvent* record) {
    if (!record) return;
    m_bWin = record->win != 0;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float scale = CGameScale::ms_fRootNodeScale;
    setScale(scale);
    setPosition((win.width / 2 - kDesignW / 2) * scale, (win.height / 2 - kDesignH / 2) * scale);

    if (m_bWin) {
        engine::MenuItemImage* weibo = engine::MenuItemImage::create("xinlang.png", "xinlang.png", [this](engine::Ref* s) { onXinLang(s); });
        engine::MenuItemImage* wechat = engine::MenuItemImage::create("weiXin.png", "weiXin.png", [this](engine::Ref* s) { onWeiXin(s); });
        engine::MenuItemImage* tencent = engine::MenuItemImage::create("tengXun.png", "tengXun.png", [this](engine::Ref* s) { onTengXun(s); });
        // The row appears only if all three pictures load, because the buttons are placed relative
        // to one another.
        if (weibo && wechat && tencent) {
            for (engine::MenuItemImage* item : {weibo, wechat, tencent}) {
                item->setAnchorPoint({0.5f, 0});
                item->setScale(kShareScale);
            }
            const float wechatWidth = wechat->getContentSize().width * wechat->getScale();
            wechat->setPosition(kDesignW / 2, kShareY);
            // Both neighbours step out by the middle button's scaled width, which suits pictures
            // of equal width: at 100 wide the step is 140 + 10, giving x 362, 512 and 662.
            weibo->setPosition(wechat->getPositionX() - kShareGap - wechatWidth, kShareY);
            tencent->setPosition(wechat->getPositionX() + kShareGap + wechat->getContentSize().width * weibo->getScale(), kShareY);
            if (engine::Menu* menu = engine::Menu::create({weibo, wechat, tencent})) {
                menu->setPosition(0, 0);
                addChild(menu);
            }
            if (engine::Label* tip = engine::Label::create("每天首次完成分享，最高可以得10000银元奖励", "Arial", 30)) {
                tip->setPosition(kDesignW / 2, weibo->getContentSize().height * weibo->getScale() + kShareY + kShareTipRaise);
                // Above the result picture, which reaches down to it.
                addChild(tip, 1);
            }
        }
    }

    engine::Sprite* bg = engine::Sprite::create("FightSceneIcons/ResultUIbg", true);
    if (!bg) return;
    bg->setPosition(kDesignW / 2, kDesignH / 2);
    // Hidden until FadeInStep1; the plate, stars and figures are its children and stay unseen with
    // it.
    bg->setVisible(false);
    addChild(bg);
    m_pResultBg = bg;
    const engine::Size size = bg->getContentSize();
    if (engine::Sprite* plateTip = engine::Sprite::create(m_bWin ? "FightSceneIcons/VicTip" : "FightSceneIcons/LoseTip", true)) {
        plateTip->setPosition(size.width / 2, size.height - kPlateDrop);
        bg->addChild(plateTip);
    }
    CSound::GetInstance()->PlaySound(m_bWin ? kWinSound : kLoseSound);

    // The first star also needs a battle outside rush mode. A star not earned leaves a null slot
    // in m_pStars, which the later loops skip.
    const bool earned[STAR_COUNT] = {record->firstStar != 0 && !GameConfig::IsRushMode, record->starCounts[0] != 0,
                                     record->starCounts[1] != 0, record->starCounts[2] != 0, record->starCounts[3] != 0};
    for (int i = 0; i < STAR_COUNT; ++i) {
        if (!earned[i]) continue;
        if (engine::Sprite* star = engine::Sprite::create(kStars[i].picture, true)) {
            star->setPosition(kStars[i].place);
            bg->addChild(star);
            m_pStars[static_cast<std::size_t>(i)] = star;
        }
    }
    const std::pair<int, std::pair<int, float>> figures[] = {
        {record->silver, {NUMBER_TYPE_NORMAL, kSilverY}},
        {record->thirdFigure, {NUMBER_TYPE_YELLOW, kThirdY}},
        {record->honour, {NUMBER_TYPE_NORMAL, kHonourY}},
    };
    for (const auto& [value, style] : figures) {
        if (NumberSprite* number = NumberSprite::create(tools::formatString("%d", value), style.first, true)) {
            number->setPosition(kFigureX, style.second);
            bg->addChild(number);
        }
    }
    // Touch opens after this 0.5 s and the further 1 s scheduled in FadeInStep1. The tag makes the
    // waiting action addressable on the layer.
    engine::Action* show = runAction(engine::Sequence::create(engine::DelayTime::create(kShowDelay),
                                                              engine::CallFunc::create([this] { FadeInStep1(); }, this)));
    show->setTag(kShowActionTag);
}

void CFightResultUILayer::FadeInStep1() {
    engine::NotificationCenter::getInstance().postNotification(FightSceneEvent::ONSTOPCTRLMAINPLAYER);
    if (engine::Sprite* bg = m_pResultBg.get()) {
        bg->setVisible(true);
        bg->runAction(engine::FadeIn::create(kFadeIn))->setTag(1);
    }
    // ShowStar takes visibility as the mark of a star already shown. Left visible here, the stars
    // would all appear with the board and the timer would stop at its first tick.
    for (const auto& star : m_pStars)
        if (engine::Sprite* s = star.get()) s->setVisible(false);
    schedule(kStarKey, [this](float) { ShowStar(); }, kStarStep);
    scheduleOnce(kTouchKey, [this](float) { allowTouch(); }, kTouchDelay);
}

// Each tick reveals the first star still hidden and returns; the tick that finds none stops the
// timer. With the red and blue stars earned, the first tick shows red, the second blue and the
// third unschedules.
void CFightResultUILayer::ShowStar() {
    for (const auto& star : m_pStars) {
        engine::Sprite* s = star.get();
        if (!s || s->isVisible()) continue;
        s->setVisible(true);
        if (BaseEffect* effect = BaseEffect::create()) {
            effect->setPosition(kStarEffectPlace);
            s->addChild(effect, 0, kStarEffectTag);
            effect->PlayAnim("shengli", 0, false);
        }
        return;
    }
    unschedule(kStarKey);
}

void CFightResultUILayer::allowTouch() { setTouchEnabled(true); }

void CFightResultUILayer::ccTouchesEnded(const engine::TouchSet&) { onTap(); }

// Ends in one of three ways: a tutorial win leaves for the town scene, a waiting unlock opens its
// dialog, and otherwise the fight-over notification carries 1 for a win or 0 for a loss. The star
// timer stops first, because a tap may come before the last star is shown.
void CFightResultUILayer::onTap() {
    unschedule(kStarKey);
    if (CSingleton<CTeachingMgr>::instance()->IsTownSceneTutorialProgress() && m_bWin) {
        engine::NotificationCenter::getInstance().postNotification(FightSceneEvent::CHANGE_TOWN_SCENE);
        return;
    }
    for (auto it = m_pStars.rbegin(); it != m_pStars.rend(); ++it) {
        engine::Sprite* star = it->get();
        if (!star) continue;
        // The effect is released before its star goes, while it can still be reached through the
        // star.
        if (auto* effect = dynamic_cast<BaseEffect*>(star->getChildByTag(kStarEffectTag))) effect->ReleaseAll();
        star->removeFromParentAndCleanup(true);
        *it = nullptr;
    }
    // m_bNewOpenShown lets the second tap through even if ShowNewOpenDialog returned before
    // emptying the list, as it does for an id without level-up data. Without the flag such a list
    // would reopen the dialog on each tap.
    if (!ConfigData::GetInstance()->GetNewUnlockIDs().empty() && !m_bNewOpenShown) {
        if (engine::Sprite* bg = m_pResultBg.get()) bg->setVisible(false);
        ShowNewOpenDialog();
        engine::Log::info("开启1");
        return;
    }
    m_bNewOpenShown = false;
    engine::Integer* win = engine::Integer::create(m_bWin ? 1 : 0);
    engine::Log::info("开启2");
    // The battle scene removes this panel on this post.
    engine::NotificationCenter::getInstance().postNotification(FightSceneEvent::Fight_OVER, win);
}

const char* CFightResultUILayer::NewItemKind(int id) {
    switch (ConfigData::GetIDType(id)) {
    case ConfigData::ID_SOLDIER: return "新兵种:";
    case ConfigData::ID_HERO: return "新英雄:";
    case ConfigData::ID_SKILL: return "新技能:";
    case ConfigData::ID_FORTIFICATION: return "新防御工事:";
    default: return "";
    }
}

void CFightResultUILayer::ShowNewOpenDialog() {
    // A reference to the profile's own list, not a copy, so clear() below changes what onTap
    // tests.
    std::vector<int>& unlocked = ConfigData::GetInstance()->GetNewUnlockIDs();
    if (unlocked.empty()) return;
    m_bNewOpenShown = true;
    if (engine::Sprite* point = engine::Sprite::create("FightSceneIcons/honorPoint", true)) {
        point->setPosition(kDialogCentre);
        addChild(point);
    }
    if (engine::Sprite* light = engine::Sprite::create("FightSceneIcons/honorLight", true)) {
        light->setPosition(kDialogCentre);
        addChild(light);
        light->runAction(engine::RepeatForever::create(engine::RotateBy::create(1, 20)));
    }
    if (engine::Sprite* title = engine::Sprite::create("FightSceneIcons/honorTitle", true)) {
        title->setPosition(kDialogCentre);
        title->setScale(0.2f);
        addChild(title);
        title->runAction(engine::ScaleTo::create(0.3f, 1));
    }
    if (engine::Sprite* message = engine::Sprite::create("FightSceneIcons/honorMsg", true)) {
        message->setPosition(kDialogCentre);
        message->setScale(2);
        addChild(message);
        message->runAction(engine::Sequence::create(engine::DelayTime::create(0.4f), engine::ScaleTo::create(0.3f, 1)));
    }
    // Only the last unlocked id is presented, and clearing the list drops the earlier ones too:
    // with 101, 205 and 309 queued, 309 is shown and none remain.
    const int newest = unlocked.back();
    const CKrLevelUpInfo* info = CSingleton<CAllInfoData>::instance()->GetLevelUpDataInfo(newest);
    if (!info) return;
    const engine::Vec2 iconAt = kDialogCentre + engine::Vec2(0, -kIconDrop);
    if (engine::Sprite* icon = engine::Sprite::create(info->m_strIcon, true)) {
        icon->setPosition(iconAt);
        // Starts transparent and waits 1 s, so it fades in after the title and the message have
        // finished scaling, at 0.3 s and 0.7 s.
        icon->setOpacity(0);
        addChild(icon);
        icon->runAction(engine::Sequence::create(engine::DelayTime::create(1), engine::FadeIn::create(1)));
    }
    if (engine::Label* name = engine::Label::create(info->m_strName, GameConfig::GAME_FONT, kNameSize)) {
        name->setAnchorPoint({0, 0.5f});
        // The name grows right from 10 past the icon's centre and the kind caption grows left from
        // that centre, so the pair meets under the icon whatever the length of either text. Both
        // stand at y 460.8 - 165 - 90 = 205.8.
        name->setPosition(iconAt + engine::Vec2(kNameGap, -kNameDrop));
        addChild(name);
    }
    if (engine::Label* kind = engine::Label::create(NewItemKind(newest), GameConfig::GAME_FONT, kNameSize)) {
        kind->setColor({0, 255, 0});
        kind->setAnchorPoint({1, 0.5f});
        kind->setPosition(iconAt + engine::Vec2(0, -kNameDrop));
        addChild(kind);
    }
    unlocked.clear();
    ConfigData::GetInstance()->SaveConfig();
}

// Common path of the three share buttons: offline it shows offlineText and stops, online it logs
// and calls the platform function. The kind goes to the log and nowhere else.
void CFightResultUILayer::share(int kind, const char* offlineText, const char* log, void (*hostCall)()) {
    if (!ShowTip::CheckNetOK()) {
        KRMessageBox::showMsgBox(1, offlineText);
        return;
    }
    engine::Log::info("%s", log);
    engine::Log::info("android  分享");
    // The share-reward model that would keep the kind (1 WeChat, 2 Sina, 3 Tencent) is not built yet.
    engine::Log::info("share kind %d", kind);
    hostCall();
}

void CFightResultUILayer::onXinLang(engine::Ref*) { share(2, "分享微博需要连接网络！", "新浪微博分享", &Platform::Sina_weiboInstance); }
void CFightResultUILayer::onWeiXin(engine::Ref*) { share(1, "分享微信需要连接网络！", "微信飞享", &Platform::WeiXin_Instance); }
void CFightResultUILayer::onTengXun(engine::Ref*) { share(3, "分享微博需要连接网络！", "腾讯微博", &Platform::Tcent_weiboInstance); }
