/*
 * Runs the two lessons before a battle over the scene's own controls. TriggerTutorial attaches the
 * overlay and cuts both spotlights in advance, hidden; RunStep then shows the one for its step
 * with the arrow and message. onSelected puts them away and moves the shared record on, and
 * onContinued leads from the soldier lesson to the skill lesson. Steps count from 1 but the arrays
 * from 0, so step numbers pass knownStep before one is subtracted.
 */
#include "view/Teaching/TeachingPrewarScene.h"

#include "app/CSound.h"
#include "engine/FadeOut.h"
#include "view/Teaching/CTeachingData.h"

namespace {
CTeachingData* record() { return CSingleton<CTeachingData>::instance(); }
bool knownStep(int step) { return step == TeachingPrewarScene::PrewarStep_Soldier || step == TeachingPrewarScene::PrewarStep_Skill; }
}  // namespace

TeachingPrewarScene* TeachingPrewarScene::create() { return engine::createAutoreleased<TeachingPrewarScene>(); }

bool TeachingPrewarScene::TriggerTutorial(engine::Node* node) {
    CBaseTeachingLayer::TriggerTutorial(node);
    // Cleared even when the attach below fails, so a restarted lesson accepts a choice again.
    m_bSelected[0] = m_bSelected[1] = false;
    if (!Attach(node)) return true;
    LoadSpotlightPictures();
    engine::Sprite* mask = m_pBGMask.get();
    if (m_pBG && mask) {
        const engine::Size bg = m_pBG->getContentSize();
        const engine::Size m = mask->getContentSize();
        // Hole offsets come from the picture sizes: with a backdrop 1000 wide and a mask 200 wide,
        // the first hole's x is 100 - 500 = -400.
        engine::Sprite* first = CutHoles(PrepareBackdrop(),
                                         {{m.width / 2 - bg.width / 2, bg.height / 2 - m.height / 1.5f - 15, std::nullopt},
                                          {m.width / 2.5f - bg.width / 2 - 20, m.height / 2.5f - bg.height / 2 - 30,
                                           engine::Vec2(0.65f, 1.1f)}},
                                         true);
        // Kept as a copy, so GetStepHoles can answer without the picture.
        m_vStepHoles[0] = HolesOf(first);
        engine::Sprite* second = CutHoles(PrepareBackdrop(),
                                          {{m.width / 2 - bg.width / 2 + 20, bg.height / 2 - m.height / 1.5f - 30,
                                            engine::Vec2(mask->getScaleX(), 1.1f)},
                                           {m.width / 1.5f - bg.width / 2 - 10, m.height / 2.5f - bg.height / 2 - 40,
                                            engine::Vec2(0.85f, 1.2f)}},
                                          true);
        m_vStepHoles[1] = HolesOf(second);
        engine::Sprite* spotlights[2] = {first, second};
        for (int i = 0; i < 2; ++i) {
            if (!spotlights[i]) continue;
            StretchToWindow(spotlights[i]);
            spotlights[i]->setVisible(false);
            node->addChild(spotlights[i], ms_ciBGItemZ);
            // The node holds the spotlight as its child; this is only a weak reference, so
            // GetSpotlight can return null later.
            m_pSpotlight[i] = spotlights[i];
        }
    }
    BuildMessages(ms_ciPrewarTextStartID, ms_ciPrewarTextEndID);
    return true;
}

engine::Sprite* TeachingPrewarScene::GetSpotlight(int step) const {
    return knownStep(step) ? m_pSpotlight[step - 1].get() : nullptr;
}

void TeachingPrewarScene::ResetUIAsDefault() {
    for (const auto& spotlight : m_pSpotlight)
        if (engine::Sprite* picture = spotlight.get()) picture->setVisible(false);
    if (engine::Sprite* arrow = m_pArrow.get()) arrow->setVisible(false);
    HideMessages();
}

// False means the overlay is not attached. An unknown step returns true and leaves the display as
// it was.
bool TeachingPrewarScene::RunStep(int step) {
    if (!m_pScreenLayer) return false;
    if (!knownStep(step)) return true;
    ResetUIAsDefault();
    RunDelayed([this] { onDelay(); });
    if (engine::Sprite* spotlight = GetSpotlight(step)) {
        spotlight->setVisible(true);
        FadeIn(spotlight, 2 * m_fStepDelay);
    }
    if (engine::Sprite* arrow = m_pArrow.get()) {
        arrow->setRotation(-90);
        const engine::Size size = arrow->getContentSize();
        // An arrow 60 wide and 80 high in a window 768 high stands at (120, 688). It stays hidden
        // until onDelay.
        arrow->setPosition(2 * size.width, m_winSize.height - size.height);
    }
    ShowMessage(step, 2 * m_fStepDelay);
    return true;
}

void TeachingPrewarScene::onDelay() {
    if (engine::Sprite* arrow = m_pArrow.get()) arrow->setVisible(true);
}

const std::vector<engine::Rect>& TeachingPrewarScene::GetStepHoles(int step) const {
    static const std::vector<engine::Rect> none;
    return knownStep(step) ? m_vStepHoles[step - 1] : none;
}

bool TeachingPrewarScene::IsSelected(int step) const { return knownStep(step) && m_bSelected[step - 1]; }

void TeachingPrewarScene::onSelected(int step) {
    // A repeated choice is dropped, so one step cannot move the record on twice.
    if (!knownStep(step) || m_bSelected[step - 1]) return;
    CSound::GetInstance()->PlaySound(1000001);
    m_bSelected[step - 1] = true;
    // Stopped because onDelay would otherwise bring the arrow back after the choice.
    stopActionByTag(kDelayTag);
    if (engine::Sprite* spotlight = GetSpotlight(step)) spotlight->runAction(engine::FadeOut::create(m_fStepDelay));
    if (engine::Sprite* arrow = m_pArrow.get()) arrow->setVisible(false);
    FadeOutMessage(step);
    // Marked before the record moves on; the other way round, the following step would be marked.
    MarkStepFinished(record()->GetCurPrewarSceneStep());
    record()->GotoPrewarSceneNextStep();
    if (step == PrewarStep_Skill) record()->Save();
}

void TeachingPrewarScene::onContinued(int step) {
    if (step != PrewarStep_Soldier) return;
    CSound::GetInstance()->PlaySound(1000001);
    RunStep(PrewarStep_Skill);
}
