/*
 * Runs the battle lessons on top of the fight screen, pausing the model and freezing units where a
 * lesson needs it. TriggerTutorial builds the pictures and buttons, RunStep shows those of the
 * current step, and EndStep moves the record on. Steps 1, 3 and 7 end on a tap, step 2 on enough
 * walking, and steps 4 to 6 when their wave is cleared, with 5 and 6 also needing the skill or
 * soldier lesson done. m_iPhase holds the stage within steps 4 to 7 and must be 0 when one of them
 * begins.
 */
#include "view/Teaching/TeachingFightScene.h"

#include "app/CSound.h"
#include "engine/Containers.h"
#include "engine/FadeOut.h"
#include "engine/Log.h"
#include "model/GameModel.h"
#include "view/Teaching/CTeachingData.h"
#include "view/map/CBaseCharacter.h"
#include "view/map/CBaseEntity.h"
#include "view/ui/FightUILayer.h"
#include "vo/AssertBox.h"

#include <cmath>
#include <cstdlib>

namespace {
constexpr const char* kSource = "Classes/view/Teaching/TeachingFightScene";
constexpr int kKillBlow = 9999999;

CTeachingData* record() { return CSingleton<CTeachingData>::instance(); }
int currentStep() { return record()->GetCurFightingSceneStep(); }
void pauseModel(bool pause) { GameModel::GetInstance()->SetPause(pause); }
}  // namespace

TeachingFightScene* TeachingFightScene::create() { return engine::createAutoreleased<TeachingFightScene>(); }

bool TeachingFightScene::TriggerTutorial(engine::Node* node) {
    CBaseTeachingLayer::TriggerTutorial(node);
    m_iPhase = 0;
    m_bWalkDone = false;
    m_fLastHeroX = 0;
    m_fWalkedDistance = 0;
    m_iWalkTicks = 0;
    m_bSkillDone = m_bSoldierDone = m_bDropNoted = false;
    // Steps 1 to 3 stay under this pause; RunStep lifts it at step 4.
    pauseModel(true);
    if (!Attach(node)) return true;
    const float W = m_winSize.width;
    const float H = m_winSize.height;
    LoadSpotlightPictures();
    {
        const engine::ScopedPixelFormat full(engine::PixelFormat::RGBA8888);
        engine::Sprite* left = AddPicture(ms_cszLeftRightArrowPng, false, true);
        // One picture serves both sides, turned by 180 degrees on the left, and its width places
        // both: at width 80 in a window 960 wide the x positions are 40 and 920.
        const float leftWidth = left ? left->getContentSize().width : 0;
        if (left) {
            left->setScale(m_fRootScale);
            left->setRotation(-180);
            left->setPosition(leftWidth / 2, H / 2);
            m_pLeftArrow = left;
        }
        if (engine::Sprite* right = AddPicture(ms_cszLeftRightArrowPng, false, true)) {
            right->setScale(m_fRootScale);
            right->setPosition(W - leftWidth / 2, H / 2);
            m_pRightArrow = right;
        }
        if (engine::Sprite* warning = AddPicture(ms_cszWarningPng, false, true)) {
            warning->setScale(m_fRootScale);
            warning->setPosition(W - warning->getContentSize().width, H / 2);
            m_pWarning = warning;
        }
    }
    if (engine::Sprite* box = AddPicture(ms_cszMsgBoxPng, true, false)) {
        box->setAnchorPoint({0, 0});
        box->setPosition(0, 0);
        if (box->getContentSize().width > 0) box->setScaleX(W / box->getContentSize().width);
        box->setScaleY(m_fRootScale);
        m_pMsgBox2 = box;
    }
    if (engine::Sprite* hint = AddPicture(kTapHintPng, true, true)) {
        hint->setPosition(W / 2, H / 2);
        m_pTapHint = hint;
    }
    // Makes a hidden strip as wide as the window and a quarter as high: a 480 by 160 picture in a
    // 960 by 640 window gets the scales 2 and 1. A side of length 0 keeps its scale instead of
    // being divided by. Null is passed on, so users of the strips check for it.
    auto strip = [&](const engine::Vec2& anchor, const engine::Vec2& at) {
        engine::MenuItem* item = InvisibleButton(ms_cszBGShadowPng, [this] { onOtherContinueBtn(); });
        if (!item) return item;
        const engine::Size size = item->getContentSize();
        if (size.width > 0) item->setScaleX(W / size.width);
        if (size.height > 0) item->setScaleY(H / 4 / size.height);
        item->setAnchorPoint(anchor);
        item->setPosition(at);
        item->setVisible(false);
        return item;
    };
    engine::MenuItem* top = strip({0, 1}, {0, H});
    engine::MenuItem* bottom = strip({0, 0}, {0, 0});
    engine::MenuItem* band = InvisibleButton(ms_cszBGShadowPng, [this] { onOtherContinueBtn(); });
    if (band) {
        StretchToWindow(band);
        // Multiplies the scale StretchToWindow has just set, so the order matters: the band ends
        // up at 0.7 of the stretched height.
        band->setScaleY(band->getScaleY() * 0.7f);
        band->setVisible(false);
    }
    engine::MenuItem* frame = InvisibleButton(ms_cszFramePng, [this] { onFrameBtn(); });
    if (frame) frame->setVisible(false);
    engine::MenuItem* next = InvisibleButton(ms_cszBGShadowPng, [this] { onContinueBtn(); });
    if (next) StretchToWindow(next);
    m_pTopStrip = top;
    m_pBottomStrip = bottom;
    m_pExtraBtn = band;
    m_pFrameBtn = frame;
    m_pContinueBtn = next;
    AddMenu({top, bottom, band, frame, next});
    BuildMessages(ms_ciFightTextStartID, ms_ciFightTextEndID);
    KeepPreparedBackdrop();
    return true;
}

void TeachingFightScene::ResetUIAsDefault() {
    ResetSharedPictures();
    for (engine::Sprite* picture : {m_pMsgBox2.get(), m_pLeftArrow.get(), m_pRightArrow.get(), m_pWarning.get()})
        if (picture) picture->setVisible(false);
}

void TeachingFightScene::ShowStrips(bool band) {
    for (engine::MenuItem* item : {m_pTopStrip.get(), m_pBottomStrip.get()})
        if (item) item->setVisible(true);
    if (engine::MenuItem* middle = m_pExtraBtn.get()) middle->setVisible(band);
}

// Frees 12 percent of the strip's width: in a 960 window it shrinks to 844.8. The old scale must
// be restored before the next call, or the shrunk scale would be saved as the full one.
void TeachingFightScene::ShrinkBottomStrip() {
    if (engine::MenuItem* bottom = m_pBottomStrip.get()) {
        m_fSavedStripScale = bottom->getScaleX();
        bottom->setScaleX(m_fSavedStripScale * 0.88f);
    }
}

void TeachingFightScene::HideContinue() {
    if (engine::MenuItem* next = m_pContinueBtn.get()) next->setVisible(false);
}

bool TeachingFightScene::RunStep(int step) {
    // False means no screen is attached; a step with nothing to show still gives true.
    if (!m_pScreenLayer) return false;
    if (step < 1 || step > 6) {
        // Step 7 shows itself after the fourth wave and step 8 has nothing to show; neither may
        // leave the battle held by the pause of the trigger.
        if (step == 7 || step == 8) pauseModel(false);
        return true;
    }
    ResetUIAsDefault();
    RemoveBackdrop();
    const float W = m_winSize.width;
    const float H = m_winSize.height;
    const engine::Size bg = BgSize();
    const engine::Size mask = MaskSize();
    const engine::Size arrow = ArrowSize();
    // Twice the backdrop's width and its full height: for a backdrop of 960 by 640 and a mask of
    // 480 by 320 the scales are 4 and 2. A mask side of 0 falls back to 1.
    const Hole wide{0, 0, engine::Vec2(mask.width > 0 ? 2 * bg.width / mask.width : 1, mask.height > 0 ? bg.height / mask.height : 1)};
    ShowMessage(step, m_fStepDelay);
    switch (step) {
        case 1:
            ShowSpotlight({{mask.width / 1.5f - bg.width / 3 - 30, mask.height / 10 - 30, engine::Vec2(2, 1.5f)}}, true);
            if (engine::Sprite* hint = m_pTapHint.get()) hint->setVisible(true);
            ShowArrow(-90, {W / 2, H / 2 + arrow.width / 2}, false);
            break;
        case 2:
            ShowSpotlight({wide}, false);
            HideContinue();
            ShowStrips(false);
            for (engine::Sprite* side : {m_pLeftArrow.get(), m_pRightArrow.get()})
                if (side) {
                    side->setVisible(true);
                    FadeIn(side, m_fStepDelay);
                }
            break;
        case 3:
            ShowSpotlight({wide}, false);
            if (engine::Sprite* hint = m_pTapHint.get()) hint->setVisible(true);
            if (engine::Sprite* warning = m_pWarning.get()) {
                warning->setVisible(true);
                FadeIn(warning, m_fStepDelay);
            }
            break;
        case 4:
            if (engine::Sprite* box = m_pMsgBox2.get()) box->setVisible(true);
            HideContinue();
            ShowStrips(false);
            // From here the lessons follow the waves, so the battle has to run.
            pauseModel(false);
            break;
        case 5:
            // Kept so that FinishLesson can fade this spotlight out while the wave is still being
            // fought.
            m_pStepSpotlight = ShowSpotlight(
                {{bg.width / 2 - mask.width / 3 + 25, mask.height / 2 - bg.height / 1.8f - 15, engine::Vec2(0.8f, 1.1f)}}, false);
            HideContinue();
            ShowStrips(true);
            ShrinkBottomStrip();
            ShowArrow(90, {W - arrow.width * 1.6f, arrow.height / 1.8f}, true);
            pauseModel(false);
            break;
        case 6:
            m_pStepSpotlight = ShowSpotlight({{mask.width / 3 - bg.width / 2, mask.height / 2 - bg.height / 1.8f,
                                               engine::Vec2(m_pBGMask ? m_pBGMask->getScaleX() : 1, 1.2f)}},
                                             false);
            HideContinue();
            ShowStrips(true);
            // Shrunk as for the skill, but from the right: the soldier buttons' end stays free.
            ShrinkBottomStrip();
            if (engine::MenuItem* bottom = m_pBottomStrip.get()) {
                // With the right edge pinned to x = W, a 960 window has its free part from 0 to
                // 115.2, on the side where the arrow is placed.
                bottom->setAnchorPoint({1, 0});
                bottom->setPositionX(W);
            }
            ShowArrow(-90, {arrow.width * 1.6f, arrow.height / 1.8f}, true);
            pauseModel(false);
            break;
        default:
            break;
    }
    return true;
}

// Called when the fourth wave is cleared, not by RunStep. It leaves the pause set at that wave's
// start in force, so the battle stays held until the tap in onContinueBtn.
void TeachingFightScene::ShowStep7() {
    ResetUIAsDefault();
    RemoveBackdrop();
    const engine::Size bg = BgSize();
    const engine::Size mask = MaskSize();
    m_pStepSpotlight = ShowSpotlight({{mask.width / 3 - bg.width / 2, mask.height / 2 - bg.height / 1.8f, std::nullopt}}, false);
    if (engine::Sprite* hint = m_pTapHint.get()) hint->setVisible(true);
    ShowMessage(7, m_fStepDelay);
}

void TeachingFightScene::EndStep() {
    // Must come first: the next line changes what currentStep gives, and the wrong step would be
    // marked.
    MarkStepFinished(currentStep());
    record()->GotoFightingSceneNextStep();
}

void TeachingFightScene::onContinueBtn() {
    const int step = currentStep();
    // The other steps end by what the player does in the battle, so a tap must not skip them.
    if (step != 1 && step != 3 && step != 7) return;
    CSound::GetInstance()->PlaySound(1000001);
    EndStep();
    // RunStep would lift the pause for step 8 but leave the pictures of step 7 standing, so the
    // screen is cleared here.
    if (step == 7) {
        pauseModel(false);
        ResetUIAsDefault();
        HideContinue();
        RemoveBackdrop();
        return;
    }
    RunStep(currentStep());
}

// Relies on the hero being the first entry of the military list; an empty list or an entry of
// another type gives null, which callers check.
CBaseCharacter* TeachingFightScene::Hero() {
    engine::Array* military = CBaseEntity::m_pMilitary.get();
    if (!military || military->count() == 0) return nullptr;
    return dynamic_cast<CBaseCharacter*>(military->at(0));
}

bool TeachingFightScene::EnemiesCleared() {
    engine::Array* enemies = CBaseEntity::m_pEnemies.get();
    // A missing list counts as cleared, just like an empty one.
    return !enemies || enemies->count() == 0;
}

// Covers the hero and the enemies; other entries of the military list are left alone. Each freeze
// needs a later call with false, which FinishLesson makes.
void TeachingFightScene::FreezeUnits(bool freeze) {
    auto apply = [freeze](CBaseCharacter* unit) {
        if (!unit) return;
        if (freeze) unit->ForceStopped();
        else unit->ResetStoppedFlag();
    };
    apply(Hero());
    if (engine::Array* enemies = CBaseEntity::m_pEnemies.get())
        for (std::size_t i = 0; i < enemies->count(); ++i) apply(dynamic_cast<CBaseCharacter*>(enemies->at(i)));
}

void TeachingFightScene::OnPlayerPracticeTouch() {
    if (m_bWalkDone || currentStep() != 2) return;
    CBaseCharacter* hero = Hero();
    if (!hero) return;
    const float x = hero->getPositionX();
    // 0 stands for "no position yet", so the first call adds no distance.
    if (m_fLastHeroX == 0) m_fLastHeroX = x;
    // Sums the movement both ways in whole units: x going 100.2, 103.7, 101.5 adds 0, 3 and 2,
    // giving 5. The number of calls and the distance must both reach their limits.
    m_fWalkedDistance += static_cast<float>(std::abs(static_cast<int>(x) - static_cast<int>(m_fLastHeroX)));
    ++m_iWalkTicks;
    if (m_iWalkTicks >= ms_ciPracticeNums && m_fWalkedDistance >= ms_cfPracticeDis) {
        m_bWalkDone = true;
        // Halts the hero, then clears the stop flag at once so that he can move again; in the
        // reverse order he would stay frozen.
        hero->ForceStopped();
        hero->ResetStoppedFlag();
        EndStep();
        RunStep(currentStep());
    }
    m_fLastHeroX = x;
}

// The line comes from the caller, so the assert box points to the place that wanted the blow.
void TeachingFightScene::KillHero(int line) {
    if (CBaseCharacter* hero = Hero()) hero->beHurt(kKillBlow);
    else ShowAssertBox(kSource, "OnPlayerPracticeFighting", line);
}

void TeachingFightScene::OnPlayerPracticeFighting(int waves) {
    const int step = currentStep();
    // Phase 0 waits for the lesson's wave and phase 1 for its enemies to be gone. They are
    // separate branches, so the call that notices the wave does not also judge it as cleared.
    const bool cleared = EnemiesCleared();
    switch (step) {
        case 4:
            if (m_iPhase == 0 && waves == 1) {
                // Stays in force until the wave is cleared and RunStep for step 5 lifts it.
                pauseModel(true);
                m_iPhase = 1;
            } else if (m_iPhase >= 1 && waves == 1 && cleared) {
                EndStep();
                RunStep(currentStep());
                // RunStep leaves the phase alone; without this reset step 5 would start in phase 1
                // and skip its freeze and pause.
                m_iPhase = 0;
            }
            break;
        case 5:
        case 6: {
            // The skill lesson belongs to wave 2 and the soldier lesson to wave 3. The soldier
            // lesson may also end on a later wave, since its test below is waves > 2.
            const int lessonWave = step == 5 ? 2 : 3;
            const bool done = step == 5 ? m_bSkillDone : m_bSoldierDone;
            if (m_iPhase == 0 && waves == lessonWave) {
                // A lesson already done before its wave came has nothing left to release the
                // units: they are not frozen then.
                if (!done) FreezeUnits(true);
                pauseModel(true);
                m_iPhase = 1;
            } else if (m_iPhase >= 1 && (step == 5 ? waves == 2 : waves > 2) && cleared) {
                if (done) {
                    EndStep();
                    if (step == 5) {
                        // Restored before RunStep shrinks the strip again for step 6; otherwise it
                        // would come out at 0.88 * 0.88 = 0.7744 of its full width.
                        if (engine::MenuItem* bottom = m_pBottomStrip.get()) bottom->setScaleX(m_fSavedStripScale);
                        RunStep(currentStep());
                    } else {
                        if (engine::MenuItem* bottom = m_pBottomStrip.get()) {
                            bottom->setScaleX(m_fSavedStripScale);
                            bottom->setAnchorPoint({0, 0});
                            bottom->setPositionX(0);
                        }
                        // Step 7 appears only after wave 4, so no RunStep follows here and the
                        // pause from wave 3 is lifted directly.
                        pauseModel(false);
                    }
                } else {
                    // Clearing the wave without the lesson's action costs the hero his life; the
                    // defeat then sends the track back to step 1 in OnNotifyGameOver.
                    KillHero(__LINE__);
                }
                m_iPhase = 0;
            }
            // Nothing but the lit button releases the frozen wave and the paused battle.
            if (m_iPhase == 1 && !done && !LitButtonCanAct(step)) {
                engine::Log::info("Teaching: the button of lesson %d cannot act; the lesson lets go", step);
                // Stands in for the player's own action: the done flag is set, so clearing the
                // wave passes the lesson instead of killing the hero.
                if (step == 5) OnNotifyPlayerPracticeSkill();
                else OnNotifyPlayerPracticeSoldier();
            }
            break;
        }
        case 7:
            if (m_iPhase == 0 && waves == 4) {
                pauseModel(true);
                m_iPhase = 1;
            } else if (m_iPhase == 1 && waves == 4 && cleared) {
                ShowStep7();
                // Phase 2 matches neither branch, so later calls do not show step 7 again.
                m_iPhase = 2;
            }
            break;
        default:
            break;
    }
}

// Frees the units and hides the buttons so that the wave can be fought, but does not end the step:
// OnPlayerPracticeFighting does that once the enemies are gone.
void TeachingFightScene::FinishLesson(int message) {
    FreezeUnits(false);
    if (engine::Menu* menu = m_pMenu.get()) menu->setVisible(false);
    if (engine::Node* spotlight = m_pStepSpotlight.get()) spotlight->runAction(engine::FadeOut::create(m_fStepDelay));
    if (engine::Sprite* arrow = m_pArrow.get()) arrow->setVisible(false);
    FadeOutMessage(message);
}

bool TeachingFightScene::LitButtonCanAct(int step) const {
    const engine::Node* screen = m_pScreenLayer.get();
    if (!screen) return false;
    for (const auto& child : screen->getChildren())
        if (const auto* hud = dynamic_cast<const FightUILayer*>(child.get()))
            return step == 5 ? hud->CanFireFirstSkill() : hud->CanCallFirstUnit();
    return false;
}

void TeachingFightScene::OnNotifyPlayerPracticeSkill() {
    // Further uses of the skill in the same battle must not start the fades again.
    if (m_bSkillDone) return;
    m_bSkillDone = true;
    FinishLesson(5);
}

void TeachingFightScene::OnNotifyPlayerPracticeSoldier() {
    if (m_bSoldierDone) return;
    m_bSoldierDone = true;
    FinishLesson(6);
}

void TeachingFightScene::OnNotifyGameOver(bool win) {
    if (win) {
        // A win at step 7 takes two moves, 7 to 8 and 8 to 9, where 9 means finished. At step 8
        // the single EndStep below is enough.
        if (currentStep() == 7) EndStep();
        EndStep();
        record()->Save();
    } else {
        // A defeat restarts the track and counts a pass of step 1, in memory only: nothing is
        // saved on this path.
        record()->GotoFightingSceneStep(1);
    }
    ResetUIAsDefault();
    HideContinue();
    RemoveBackdrop();
    // The battle may end while a wave's pause is still set, so it is lifted whatever the result.
    pauseModel(false);
}
