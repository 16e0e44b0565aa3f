#include "support/battle/ScriptedPlayer.h"

#include "support/battle/HudButtons.h"

#include "view/map/CBaseEntity.h"
#include "view/map/CMainPlayer.h"
#include "view/map/FightLayer.h"
#include "view/ui/RevivePanel.h"
#include "vo/ConfigData.h"

namespace battlesupport {

namespace {

constexpr uint64_t kDecisionFrames = 15;  // the player looks at the HUD four times a second
constexpr int kFinger = 5;
// Half a minute of looks without the server's answer to a gold revive: the player gives up on it.
constexpr int kMostSpendWaits = 120;
const engine::Vec2 kRightHalf{900, 300};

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
    if (frame % kDecisionFrames != 0) return;
    if (layer.m_bFightOver) {
        answerRevivePanel(app);
        return;
    }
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
        ActivateUsableButtons(RunningHud(app));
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
