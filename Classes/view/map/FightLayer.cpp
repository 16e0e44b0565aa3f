/*
 * Builds the layers a battle is drawn on, scrolls and shakes them, and ties the field to touches
 * and notifications. The root layer carries the scale and the shake, while the map and back layers
 * inside it carry the scrolling, so the two kinds of movement never overwrite each other. logicRun
 * relies on the lists made by init and on the map layer made by showBg, so both come before it.
 * Leaving the scene goes through destory, which cuts updates, touches, observers and running
 * skills.
 */
#include "view/map/FightLayer.h"

#include "app/CGameScale.h"
#include "app/GameConfig.h"
#include "engine/Director.h"
#include "engine/NotificationCenter.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/CKrLevelInfo.h"
#include "model/GameModel.h"
#include "tools/FormatString.h"
#include "view/map/BaseSkill.h"
#include "view/map/CBaseEntity.h"
#include "vo/ConfigData.h"

#include <cmath>

namespace {

constexpr int kMapParts = 5;
constexpr int kBackStrips = 3;
constexpr float kMapPartWidth = 1024;
constexpr float kShakeInterval = 0.04f;
const char* const kShakeKey = "screenShake";

CAllInfoData* catalogue() { return CSingleton<CAllInfoData>::instance(); }

// The level whose map the battlefield shows, and the map number (war, rush art or endless 3).
const CKrLevelInfo* mapLevel(int mapId, int& mapNumber) {
    if (GameConfig::IsRushMode) {
        const CKrLevelInfo* level =
            catalogue()->GetBattleLevelDataInfo(GameConfig::RUSH_BATTLE_ID, ConfigData::GetInstance()->getLevelRushID());
        // A missing level or a rush scene of 0 falls back to map 1; the returned level may still
        // be null, and showBg then uses the day pictures.
        mapNumber = level && level->m_iRushScene != 0 ? level->m_iRushScene : 1;
        return level;
    }
    const int war = ConfigData::GetWarId(mapId);
    // Endless mode changes the picture set only: the level record is still looked up by the war
    // and chapter of the map id.
    mapNumber = GameConfig::IsEndlessMode ? 3 : war;
    return catalogue()->GetBattleLevelDataInfo(war, ConfigData::GetCurWarChapter(mapId));
}

engine::Layer* originLayer(engine::Node* parent, int z) {
    engine::Layer* layer = engine::Layer::create();
    // With the anchor at (0, 0) and not ignored, scaling grows from the lower left corner, so x 0
    // of the map stays at the left edge of its parent.
    layer->ignoreAnchorPointForPosition(false);
    layer->setAnchorPoint({0, 0});
    layer->setPosition(0, 0);
    parent->addChild(layer, z);
    return layer;
}

}  // namespace

FightLayer* FightLayer::create() { return engine::createAutoreleased<FightLayer>(); }

// The flag is static and outlives a battle; a new field has to clear what playEndSequence set in
// the previous one.
FightLayer::FightLayer() { CBaseEntity::m_bGameOver = false; }

FightLayer::~FightLayer() {
    if (m_pTouches) m_pTouches->removeAll();
}

void FightLayer::showBg() {
    m_pRootLayer = originLayer(this, 0);
    m_pRootLayer->setScale(CGameScale::ms_fRootNodeScale);
    m_pMapLayer = originLayer(m_pRootLayer.get(), 0);

    // Lives to the end of the method, so it covers the map parts and the back strips alike.
    engine::ScopedPixelFormat lowTextures(engine::PixelFormat::RGBA4444);
    int mapNumber = 1;
    const CKrLevelInfo* level = mapLevel(m_iMapId, mapNumber);
    const char* suffix = level && level->m_iNight == 1 ? "_night" : "";
    for (int n = 1; n <= kMapParts; ++n) {
        const float x = static_cast<float>(n - 1) * kMapPartWidth;
        for (const char* kind : {"", "close"}) {
            engine::Sprite* part =
                engine::Sprite::create(tools::formatString("map/scene%.2d%s/%s%d", mapNumber, suffix, kind, n), true);
            // A picture that fails to load leaves a gap; the others keep their places because x
            // comes from n.
            if (!part) continue;
            setMapPartScale(part, true);
            part->setAnchorPoint({0, 0});
            part->setPosition(x, 0);
            m_pMapLayer->addChild(part, *kind ? 767 : 0);
        }
    }
    // A child of the root and not of the map, so it shares the scale and the shake but can scroll
    // at its own speed.
    m_pBackLayer = originLayer(m_pRootLayer.get(), -1);
    for (int n = 1; n <= kBackStrips; ++n) {
        engine::Sprite* strip = engine::Sprite::create(tools::formatString("map/scene%.2d%s/B%d", mapNumber, suffix, n), true);
        if (!strip) continue;
        setMapPartScale(strip, true);
        // Hung by its top left corner from y 768, so strips of different heights line up along the
        // top.
        strip->setAnchorPoint({0, 1});
        strip->setPosition(static_cast<float>(n - 1) * kMapPartWidth, 768);
        m_pBackLayer->addChild(strip);
    }
}

void FightLayer::setMapPartScale(engine::Sprite* sprite, bool fit) {
    const float width = sprite->getContentSize().width;
    if (width <= 0) return;
    // With fit the result is width + 342 wide: 682 becomes 1024, and 700 becomes 1042, which
    // overlaps the next part by 18. Without fit the width is only cut to whole pixels, 600.5 to
    // 600.
    const float scale = fit ? (1024 - (682 - width)) / width : std::trunc(width) / width;
    sprite->setScale(scale);
}

float FightLayer::rightEnd() const {
    const int end = GameModel::GetInstance()->GetMapEndX();
    return end != 0 ? static_cast<float>(end) : 5020.0f;
}

float FightLayer::soldierEnd() {
    const int end = GameModel::GetInstance()->GetMapEndX();
    return static_cast<float>(end != 0 ? end : GameConfig::SOLDIER_DESTPOS_RIGHT);
}

void FightLayer::moveCamera(float heroX) {
    const int end = GameModel::GetInstance()->GetMapEndX();
    // Stops following 250 short of the map end: with an end of 5020 the last followed x is just
    // under 4770. Outside the limits the camera keeps its last place; it isn't moved to the limit.
    const float limit = end != 0 ? static_cast<float>(end) - 250 : CGameScale::maxPlayerX;
    if (heroX <= CGameScale::minPlayerX || heroX >= limit) return;
    setMapPosByMainPlayer(static_cast<int>(heroX));
}

void FightLayer::setMapPosByMainPlayer(int x) {
    if (!m_pMapLayer) return;
    // Half the visible width in map units, less x, brings x to the middle of the screen. With a
    // design width of 1024, scale 1 and x 800 the map moves to -288.
    const float mapX = CGameScale::ms_fDesignResolutionX / 2 / CGameScale::ms_fRootNodeScale - static_cast<float>(x);
    m_pMapLayer->setPosition(mapX, 0);
    // The back layer moves half as far, -144 in that example, which makes it look more distant.
    if (m_pBackLayer) m_pBackLayer->setPosition(mapX / 2, 0);
}

void FightLayer::setMapStartPos() {
    if (m_pMapLayer) m_pMapLayer->setPosition(0, 0);
    if (m_pBackLayer) m_pBackLayer->setPosition(0, 0);
}

void FightLayer::screenShakeStart() {
    screenShakeStop();
    m_iShakeCount = 0;
    schedule(kShakeKey, [this](float) { screenShakeStep(); }, kShakeInterval);
}

void FightLayer::screenShakeStep() {
    engine::Random& random = engine::Random::stream("shake");
    // Gives -6 to 5. The remainder is cast to int before 6 is taken off, since an unsigned
    // subtraction would wrap round for 0 to 5.
    const auto offset = [&random] { return static_cast<float>(static_cast<int>(random.nextU32() % 12u) - 6); };
    // Drawn in two statements so that x takes the first number and y the second; the order of two
    // calls inside one argument list isn't fixed.
    const float a = offset();
    const float b = offset();
    if (m_pRootLayer) m_pRootLayer->setPosition(a, b);
    // With the default of 20 steps at 0.04 s a shake lasts about 0.8 s.
    if (++m_iShakeCount >= m_iShakeTimes) screenShakeStop();
}

void FightLayer::screenShakeStop() {
    if (m_iShakeCount <= 0) return;
    unschedule(kShakeKey);
    m_iShakeCount = 0;
    if (m_pRootLayer) m_pRootLayer->setPosition(0, 0);
}

bool FightLayer::init() {
    if (!engine::Layer::init()) return false;
    m_pTouches = engine::Array::create();
    m_pSkills = engine::Array::create();
    CBaseEntity::ResetAllSet();
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    center.addObserver(this, [this](engine::Ref* event) { someoneDeadHandler(event); }, "someOneDeadEvent");
    // Calls from the player and calls from a skill share one handler, which tells them apart by
    // the event's own name.
    center.addObserver(this, [this](engine::Ref* event) { showPalHandler(event); }, "soldierSelect");
    center.addObserver(this, [this](engine::Ref* event) { showPalHandler(event); }, "soldierSallBySKill");
    center.addObserver(this, [this](engine::Ref* event) { useSKillHandler(event); }, "useSkill");
    center.addObserver(this, [this](engine::Ref*) { m_bStopCtrl = true; }, "FightLayer::onStopCtrlMainPlayer");
    center.addObserver(this, [this](engine::Ref*) { screenShakeStart(); }, "screenShakeEvent");
    center.addObserver(this, [this](engine::Ref*) { onChooseNotRevive(); }, GameConfig::CHOOSE_NOT_REVIVE);
    center.addObserver(this, [this](engine::Ref*) { onChooseRevive(); }, GameConfig::CHOOSE_REVIVE);
    return true;
}

void FightLayer::destory() {
    stopLogicUpdate();
    engine::Director::getInstance()->getTouchDispatcher().removeDelegate(this);
    // Observers go before the skills are destroyed, so an event posted by a dying skill no longer
    // reaches this layer.
    engine::NotificationCenter::getInstance().removeAllObservers(this);
    killTotalSkill();
}

void FightLayer::onExit() {
    destory();
    engine::Layer::onExit();
}

void FightLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher().addStandardDelegate(this, 2);
}

void FightLayer::stopLogicUpdate() { unscheduleUpdate(); }

void FightLayer::saveSkill(BaseSkill* skill) {
    if (m_pSkills && skill) m_pSkills->add(skill);
}

void FightLayer::removeSkill(BaseSkill* skill) {
    if (m_pSkills) m_pSkills->remove(skill);
}

void FightLayer::killTotalSkill() {
    while (m_pSkills && m_pSkills->count() > 0) {
        // Held here because destory may take the skill off the list, and with it the list's
        // reference.
        const engine::RefPtr<BaseSkill> skill(m_pSkills->atAs<BaseSkill>(0));
        skill->destory();
        // A skill that did not leave the list by itself must not hold the loop.
        m_pSkills->remove(skill.get());
    }
    // Null marks the list as closed: saveSkill, removeSkill and useSKillHandler all test for it.
    m_pSkills = nullptr;
}

void FightLayer::addShadowLayer() {
    m_pShadowLayer = engine::SpriteBatchNode::create("role_shadow.png");
    if (!m_pShadowLayer || !m_pMapLayer) return;
    m_pShadowLayer->setPosition(0, 0);
    m_pMapLayer->addChild(m_pShadowLayer.get());
}

void FightLayer::logicRun() {
    // The shadow layer comes first because showPlayer asks it for the hero's shadow; the update is
    // scheduled last, so the first step finds the hero and the defences in place.
    addShadowLayer();
    showPlayer();
    setTouchEnabled(true);
    scheduleUpdate();
}
