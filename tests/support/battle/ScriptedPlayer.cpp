#include "support/battle/ScriptedPlayer.h"

#include "support/battle/HudButtons.h"

#include "app/GameConfig.h"
#include "engine/NotificationCenter.h"
#include "model/GameModel.h"
#include "view/map/CBaseEntity.h"
#include "view/map/CMainPlayer.h"
#include "view/map/FightLayer.h"
#include "view/scene/FightSceneEvent.h"
#include "view/ui/RevivePanel.h"
#include "vo/ConfigData.h"
#include "vo/SkillIconVO.h"
#include "vo/SoldierIconVO.h"

namespace battlesupport {

namespace {

constexpr int kFramesPerSecond = 60;
constexpr uint64_t kDecisionFrames = 15;  // the player looks at the HUD four times a second
constexpr double kEndDelay = 4;
constexpr int kFinger = 5;
// Half a minute of looks without the server's answer to a gold revive: the player gives up on it.
constexpr int kMostSpendWaits = 120;
const engine::Vec2 kRightHalf{900, 300};

void post(const char* name, int unitId, int skillId) {
    FightSceneEvent* event = FightSceneEvent::create();
    event->eventName = name;
    event->unitId = unitId;
    event->skillId = skillId;
    engine::NotificationCenter::getInstance().postNotification(name, event);
}

struct Ahead {
    bool inReach = false;     // a living enemy ahead within the hero's reach: the hero takes it on
    bool shootsFromAfar = false;  // one beyond it that stands and fights, out of the hero's reach
};

Ahead lookAhead(const CMainPlayer& hero) {
    const float x = hero.getPositionX();
    Ahead seen;
    for (const engine::RefPtr<engine::Ref>& member : CBaseEntity::m_pEnemies->snapshot()) {
        const auto* enemy = static_cast<const CBaseCharacter*>(member.get());
        const float ahead = enemy->getPositionX() - x;
        if (enemy->IsUntargetable() || enemy->GetBlood() <= 0 || ahead < 0) continue;
        if (ahead <= CMainPlayer::kAutoTargetReach) seen.inReach = true;
        else if (enemy->GetCharState() == CBaseCharacter::STATE_ATTACK) seen.shootsFromAfar = true;
    }
    return seen;
}

}  // namespace

void ScriptedPlayer::act(testsupport::HeadlessApp& app, const FightLayer& layer, uint64_t frame) {
    const double now = static_cast<double>(frame) / kFramesPerSecond;
    if (layer.m_bFightOver) {
        if (m_presses == Presses::HudButtons) {
            if (frame % kDecisionFrames == 0) answerRevivePanel(app);
            return;
        }
        if (m_overSince < 0) m_overSince = now;
        // The revive offer's answer, once the end delay has run.
        if (layer.m_iOverReason == FightLayer::OVER_HERO && now - m_overSince > kEndDelay + 0.1 &&
            m_mode != BattleMode::Endless && m_mode != BattleMode::Rush) {
            const bool revive = m_revivesLeft-- > 0;
            engine::NotificationCenter::getInstance().postNotification(revive ? GameConfig::CHOOSE_REVIVE
                                                                              : GameConfig::CHOOSE_NOT_REVIVE);
            m_overSince = -1;
        }
        return;
    }
    m_overSince = -1;
    if (frame % kDecisionFrames != 0) return;
    if (m_walkHero) {
        // An attack wants the hero on the move; a defence only against enemies that fight from beyond
        // the hero's reach. Walking on while one is in reach (during the attack's cooldown) would
        // carry the hero past a building it has not destroyed yet.
        const CMainPlayer* hero = layer.GetMainPlayer();
        if (m_fingerDown) {
            app.touchUp(kFinger, kRightHalf);
            m_fingerDown = false;
        } else if (hero && hero->GetCharState() == CBaseCharacter::STATE_IDLE && !hero->GetAttackTarget()) {
            const Ahead seen = lookAhead(*hero);
            if (!seen.inReach && (m_mode == BattleMode::Attack || seen.shootsFromAfar)) {
                app.touchDown(kFinger, kRightHalf);
                m_fingerDown = true;
            }
        }
    }
    if (m_presses == Presses::HudButtons)
        TapUsableButtons(app, RunningHud(app));
    else
        postReadyChoices(now);
}

void ScriptedPlayer::postReadyChoices(double now) {
    GameModel* model = GameModel::GetInstance();
    for (const engine::RefPtr<engine::Ref>& item : model->m_pSoldierSelItems->snapshot()) {
        auto* soldier = static_cast<SoldierIconVO*>(item.get());
        if (now < m_readyAt[soldier->id] || model->m_iFightPoint < soldier->callCost) continue;
        if (model->heroIsAlive(soldier->id) && soldier->id >= 9000) continue;
        model->useFightPoint(soldier->callCost);
        post(FightSceneEvent::SOLDIER_SELECT, soldier->id, 0);
        m_readyAt[soldier->id] = now + soldier->callCooldown;
    }
    for (const engine::RefPtr<engine::Ref>& item : model->m_pSkillSelItems->snapshot()) {
        auto* skill = static_cast<SkillIconVO*>(item.get());
        if (now < m_readyAt[skill->id]) continue;
        post(FightSceneEvent::USE_SKILL, 0, skill->id);
        m_readyAt[skill->id] = now + skill->cooldown;
    }
}

void ScriptedPlayer::answerRevivePanel(testsupport::HeadlessApp& app) {
    const RevivePanel* panel = RunningRevivePanel();
    if (!panel) return;
    if (panel->isSpendPending() && ++m_spendWaits < kMostSpendWaits) return;
    m_spendWaits = 0;
    const bool paid = panel->getMode() == RevivePanel::MODE_GOLD && !panel->isSpendPending() &&
                      static_cast<uint32_t>(panel->getGoldCost()) <= ConfigData::GetInstance()->getGold();
    const bool take = m_revivesLeft > 0 && (panel->getMode() == RevivePanel::MODE_FREE || paid);
    if (take) --m_revivesLeft;
    TapButtonFace(app, take ? panel->getOkButton() : panel->getCancelButton());
}

}  // namespace battlesupport
