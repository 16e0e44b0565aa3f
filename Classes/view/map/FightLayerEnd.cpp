// The battlefield's ending half: the game-over decision, the end sequence, the revive and the
// awards booked into the profile with the result record.
#include "view/map/FightLayer.h"

#include "app/GameConfig.h"
#include "app/KrInteger.h"
#include "app/events/ShowFightResultEvent.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/CallFunc.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Sequence.h"
#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/CKrLevelInfo.h"
#include "model/GameModel.h"
#include "net/CKRGameCenter.h"
#include "platform/TDCCMission.h"
#include "view/Teaching/CTeachingMgr.h"
#include "view/map/CBaseCharacter.h"
#include "view/map/CBaseEntity.h"
#include "view/map/CMainPlayer.h"
#include "view/map/YiJi.h"
#include "view/ui/RevivePanel.h"
#include "vo/ConfigData.h"

namespace {

constexpr float kEndDelay = 4;
constexpr int kEndDelayTag = 4104;
// Paid once for each star newly set in the profile, so one map yields at most 50 over all its
// stars.
constexpr int kHonourPerStar = 10;
constexpr int kDancerTexture = 157;

const char* failCause(int reason) {
    switch (reason) {
        case FightLayer::OVER_HERO: return "主角挂了";
        case FightLayer::OVER_WALL: return "城墙挂了";
        case FightLayer::OVER_TIME: return "时间到了";
        default: return "";
    }
}

// The level's end bonus: the silver under reward key 1.
int endBonus(int mapId) {
    const CKrLevelInfo* level = CSingleton<CAllInfoData>::instance()->GetBattleLevelDataInfo(
        ConfigData::GetWarId(mapId), ConfigData::GetCurWarChapter(mapId));
    // No level record or no reward table means no bonus, and the caller then books nothing.
    if (!level || !level->m_pRewards) return 0;
    int silver = 0;
    for (std::size_t i = 0; i < level->m_pRewards->count(); ++i) {
        const auto& [key, value] = level->m_pRewards->entryAt(i);
        const auto* amount = dynamic_cast<const KrInteger*>(value.get());
        // Entries under key 1 add up, so 100 and 50 give 150; other keys and values that aren't a
        // KrInteger are passed over.
        if (key == 1 && amount && amount->getValue() != 0) silver += amount->getValue();
    }
    return silver;
}

}  // namespace

// The order of the tests decides ties: a dead hero loses even if the field was cleared in the same
// step, and a quota used up on the last tick wins before the clock is looked at.
bool FightLayer::CheckGameOver() {
    const auto end = [this](int reason, bool win) {
        m_bFightOver = true;
        m_bWin = win;
        m_iOverReason = reason;
        return true;
    };
    // GetHeroBlood also returns 0 when there is no hero, so HasHero must be asked first or the
    // battle would be lost before the hero is built.
    if (HasHero() && GetHeroBlood() == 0) return end(OVER_HERO, false);
    // Endless mode has no winning test here; apart from the hero's death, only someoneDeadHandler
    // can end it, for the wall or a boss.
    if (GameConfig::IsEndlessMode) return false;
    const GameModel* model = GameModel::GetInstance();
    if (model->m_bAttackCountdown) {
        // The quota starts at 0, so SetAttackQuota has to be called before the first step of a
        // countdown battle, or that step declares a win.
        if (m_iAttackQuota == 0) return end(OVER_CLEARED, true);
        if (model->m_fRemainTime <= 0) return end(OVER_TIME, false);
    }
    if (model->IsFinalWave() && EnemyCount() == 0) return end(OVER_CLEARED, true);
    return false;
}

void FightLayer::playEndSequence() {
    CBaseEntity::m_bGameOver = true;
    // logicUpdate calls this on each step once the fight is over; the flag lets the delay below be
    // started only once.
    if (m_bOverStarted) return;
    if (!m_bWin) {
        if (CBaseCharacter* hero = GetMainPlayer()) hero->setVisible(false);
        // Touches are cut at once on a defeat. After a win the hero can still be steered until
        // PlayGameOverAction runs.
        setTouchEnabled(false);
    }
    for (const auto& list : {CBaseEntity::m_pEnemies, CBaseEntity::m_pMilitary}) {
        if (!list) continue;
        // Walks a copy of the list, so a unit may leave the list during the walk.
        for (const engine::RefPtr<engine::Ref>& member : list->snapshot()) {
            auto* unit = dynamic_cast<CBaseCharacter*>(member.get());
            if (!unit) continue;
            unit->PlayActById(CBaseCharacter::ACT_IDLE);
            if (auto* dancer = dynamic_cast<YiJi*>(unit); dancer && unit->GetTextureID() == kDancerTexture) dancer->dance();
        }
    }
    // The per-frame step goes on through these 4 s, so drops the hero reaches in that time are
    // still picked up and booked.
    engine::Action* delay = runAction(engine::Sequence::create(engine::DelayTime::create(kEndDelay),
                                                               engine::CallFunc::create([this] { PlayGameOverAction(); }, this)));
    delay->setTag(kEndDelayTag);
    m_bOverStarted = true;
}

void FightLayer::PlayGameOverAction() {
    // From here the field stands still; only onChooseRevive schedules the step again.
    stopLogicUpdate();
    setTouchEnabled(false);
    // Only a dead hero in an ordinary battle can get the offer; a fallen wall, a run-out clock,
    // endless and rush battles go straight to the result.
    if (m_iOverReason == OVER_HERO && !GameConfig::IsEndlessMode && !GameConfig::IsRushMode &&
        CSingleton<CTeachingMgr>::instance()->CanOfferRevive()) {
        // The revive offer on the running scene answers with "chooseRevive" or "chooseNoRevive".
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (RevivePanel* panel = scene ? RevivePanel::create() : nullptr) {
            scene->addChild(panel);
            // Nothing is booked yet: the field waits for the panel's answer, which arrives through
            // the observers set up in init.
            return;
        }
        // An offer that cannot be shown (a picture missing) is an offer refused.
    }
    onChooseNotRevive();
}

void FightLayer::onChooseNotRevive() {
    // The units and skills go before the result is shown; the awards need only the counters kept
    // in this layer.
    CBaseEntity::DestroyAllSet();
    killTotalSkill();
    onShowFightResult();
}

void FightLayer::onShowFightResult() {
    GameModel* model = GameModel::GetInstance();
    const std::string mission = GameModel::MissionName(model->GetCurrentBattleID(), model->GetCurrentLevelIndex());
    if (m_bWin)
        TDCCMission::onCompleted(mission);
    else
        TDCCMission::onFailed(mission, failCause(m_iOverReason));

    ShowFightResultEvent* record = ShowFightResultEvent::create();
    record->win = m_bWin ? 1 : 0;
    record->kills = m_iKillCount;
    record->losses = m_iLossCount;
    record->silverPicked = m_iCoinTotal;
    record->firstStar = m_bWin && !GameConfig::IsRushMode ? 1 : 0;
    record->starCounts = m_iStarCount;

    // With map id 0 nothing is booked into the profile, but the record is still posted with its
    // counts.
    if (m_iMapId != 0) {
        ConfigData* profile = ConfigData::GetInstance();
        int honour = 0;
        // The stored star is the guard against paying twice: a second win on the same map brings
        // no honour for star 1 and no end bonus.
        if (m_bWin && !profile->GetStarState(m_iMapId, 1)) {
            honour += kHonourPerStar;
            profile->SetStarStateTrue(m_iMapId, 1);
            // A further chapter opens only from the newest one: with 7 open, winning map 3 for the
            // first time leaves it at 7.
            if (m_iMapId >= profile->GetCurChapterOpen()) profile->AddCurChapterOpen();
            if (const int bonus = endBonus(m_iMapId); bonus != 0) {
                profile->AddCoin(bonus, "关卡结束赠送银元");
                record->silver += bonus;
            }
        }
        for (int star = 2; star <= 5; ++star) {
            // Slots 0 to 3 stand for stars 2 to 5, and they count after a defeat too. A first win
            // with counts {1, 0, 2, 0} sets stars 1, 2 and 4 and gives 30 honour; the same result
            // again gives 0.
            if (m_iStarCount[static_cast<std::size_t>(star - 2)] > 0 && !profile->GetStarState(m_iMapId, star)) {
                profile->SetStarStateTrue(m_iMapId, star);
                honour += kHonourPerStar;
            }
        }
        record->honour = honour;
        // The record shows bonus and pickings together, while the profile gets them as two
        // separate bookings: a bonus of 200 and 35 picked up show as 235, and only the 35 is added
        // below.
        record->silver += m_iCoinTotal;
        profile->AddHonor(honour);
        profile->AddCoin(m_iCoinTotal, "关卡掉落银元");
        if (GameConfig::IsRushMode && m_bWin) {
            // mapLevel reads this id, so the next rush battle is built from the following level.
            profile->setLevelRushID(profile->getLevelRushID() + 1);
            profile->setCurrentRushExchangeMotion(0);
        }
        // Saved once, after stars, coins, honour and rush progress are all set, so that they reach
        // the stored profile together.
        profile->SaveConfig();
        engine::Log::info("当前关卡%d", profile->GetCurChapterOpen());
        CSingleton<CKRGameCenter>::instance()->SaveHonor(static_cast<int>(profile->getHonor()));
    }
    engine::NotificationCenter::getInstance().postNotification(ShowFightResultEvent::SHOW_FIGHT_RESULT, record);
}

void FightLayer::onChooseRevive() {
    GameModel* model = GameModel::GetInstance();
    // Makes logicUpdate pass over the enemies until onRevive5MDelay clears it.
    model->m_bEnemyFrozen = true;
    model->m_iFightPoint = model->m_iMaxFightPoint;
    if (CMainPlayer* hero = GetMainPlayer()) {
        // The blood has to be back before the step is scheduled again, or CheckGameOver would end
        // the battle at once.
        hero->fullBlood();
        hero->setVisible(true);
        // someoneDeadHandler removed the shadow when the hero died, so a new one is needed.
        giveShadow(hero);
    }
    // Touches were off while the panel was open, so a finger lifted then was never reported; a
    // stale entry would keep the hero from choosing targets.
    if (m_pTouches) m_pTouches->removeAll();
    // All the end flags are undone together: m_bFightOver left set would lead straight back into
    // playEndSequence, and m_bOverStarted left set would stop a later end from being played.
    m_bFightOver = false;
    m_iOverReason = OVER_NONE;
    m_bOverStarted = false;
    CBaseEntity::m_bGameOver = false;
    setTouchEnabled(true);
    if (CBaseEntity::m_pMilitary) {
        for (const engine::RefPtr<engine::Ref>& member : CBaseEntity::m_pMilitary->snapshot()) {
            auto* unit = dynamic_cast<CBaseCharacter*>(member.get());
            // playEndSequence put the soldiers to idle, so they need a new walking order. The hero
            // and the defences are left out; the hero is steered by touch.
            if (unit && unit->GetKind() == CBaseCharacter::KIND_NORMAL && unit->GetSide() != CBaseCharacter::SIDE_HERO)
                unit->MoveToDest(soldierEnd() - static_cast<float>(unit->GetAttackRange()), unit->getPositionY());
        }
    }
    scheduleUpdate();
    scheduleOnce("revive5s", [this](float) { onRevive5MDelay(); }, 5);
}

void FightLayer::onRevive5MDelay() {
    engine::Log::info("主角复活＝－＝＝－敌兵定身时间到＝－＝－＝－");
    GameModel::GetInstance()->m_bEnemyFrozen = false;
    // The battle may have ended again within the 5 s and the lists may be gone.
    if (!CBaseEntity::m_pEnemies) return;
    for (const engine::RefPtr<engine::Ref>& member : CBaseEntity::m_pEnemies->snapshot())
        if (auto* enemy = dynamic_cast<CBaseCharacter*>(member.get()))
            enemy->MoveToDest(GameConfig::SOLDIER_DESTPOS_LEFT, enemy->getPositionY());
}
