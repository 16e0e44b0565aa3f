/*
 * Leads the player through ten town lessons whose current number lives in the shared CTeachingData
 * record, not in this layer. RunStep clears the display and draws one step; the button callbacks
 * and the onTownScene methods act only at their own steps, call EndStep to move the record on, and
 * mostly run the step that follows. Steps 4 and 6 end without drawing the next one. Step 4 also
 * listens for the first level's point, and that observer has to be gone before the layer is.
 */
#include "view/Teaching/TeachingTownScene.h"

#include "app/CSound.h"
#include "app/GameConfig.h"
#include "engine/Containers.h"
#include "engine/NotificationCenter.h"
#include "view/Teaching/CTeachingData.h"
#include "view/Teaching/TeachingEvent.h"

namespace {
CTeachingData* record() { return CSingleton<CTeachingData>::instance(); }
int currentStep() { return record()->GetCurTownSceneStep(); }
}  // namespace

TeachingTownScene* TeachingTownScene::create() { return engine::createAutoreleased<TeachingTownScene>(); }

// The observer's callback captures this layer, so it must not outlive it.
TeachingTownScene::~TeachingTownScene() { StopObservingFirstLevel(); }

bool TeachingTownScene::TriggerTutorial(engine::Node* node) {
    CBaseTeachingLayer::TriggerTutorial(node);
    if (!Attach(node)) return true;
    const float W = m_winSize.width;
    const float H = m_winSize.height;
    LoadSpotlightPictures();
    if (engine::Sprite* hint = AddPicture(kTapHintPng, true, true)) {
        hint->setPosition(W / 2, H / 2);
        m_pTapHint = hint;
    }
    // One frame button serves several steps: ShowFrameButton moves it to the place each of them
    // lights.
    engine::MenuItem* frame = InvisibleButton(ms_cszFramePng, [this] { onFrameBtn(); });
    if (frame) {
        frame->setScale(m_fRootScale);
        frame->setVisible(false);
    }
    engine::MenuItem* extra = InvisibleButton(ms_cszBGShadowPng, [this] { onContinueBtn(); });
    if (extra) {
        // Covers the right three quarters of the window at full height: at W = 1024 it is 768 wide
        // and reaches from x 256 to 1024. The size checks avoid a division by zero.
        const engine::Size size = extra->getContentSize();
        if (size.width > 0) extra->setScaleX(W / size.width * 0.75f);
        if (size.height > 0) extra->setScaleY(H / size.height);
        extra->setAnchorPoint({1, 0});
        extra->setPosition(W, 0);
        extra->setVisible(false);
    }
    engine::MenuItem* next = InvisibleButton(ms_cszBGShadowPng, [this] { onContinueBtn(); });
    if (next) StretchToWindow(next);
    m_pFrameBtn = frame;
    m_pExtraBtn = extra;
    m_pContinueBtn = next;
    AddMenu({frame, extra, next});
    BuildMessages(ms_ciTownSceneTextStartID, ms_ciTownSceneTextEndID);
    return true;
}

void TeachingTownScene::ResetUIAsDefault() { ResetSharedPictures(); }

void TeachingTownScene::ShowFrameButton(const engine::Vec2& at) {
    if (engine::MenuItem* frame = m_pFrameBtn.get()) {
        frame->setPosition(at);
        frame->setVisible(true);
    }
}

// Leaves the left quarter of the window uncovered, where the full-window button would take the
// taps. Both buttons call onContinueBtn, which ignores the steps that use this, so a tap on the
// covered part does not move the lesson on.
void TeachingTownScene::ShowExtraInsteadOfContinue() {
    if (engine::MenuItem* next = m_pContinueBtn.get()) next->setVisible(false);
    if (engine::MenuItem* extra = m_pExtraBtn.get()) extra->setVisible(true);
}

// Returns false only when the overlay is not attached. A step outside 1 to 10 returns true and
// changes nothing.
bool TeachingTownScene::RunStep(int step) {
    if (!m_pScreenLayer) return false;
    if (step < 1 || step > 10) return true;
    ResetUIAsDefault();
    RemoveBackdrop();
    const float W = m_winSize.width;
    const float H = m_winSize.height;
    const engine::Size bg = BgSize();
    const engine::Size mask = MaskSize();
    const engine::Size arrow = ArrowSize();
    // The Start button of step 2 is at the bottom: that step's message goes along the top.
    SetPanelPlace(step == 2 ? PanelPlace::Top : PanelPlace::Bottom);
    ShowMessage(step, m_fStepDelay);
    switch (step) {
        case 1:
            // With a 1000 by 600 backdrop and a 200 by 100 mask the scale is 10 by 6, a hole twice
            // as wide as the backdrop and just as high.
            ShowSpotlight({{0, 0, engine::Vec2(2 * bg.width / mask.width, bg.height / mask.height)}}, true);
            if (engine::Sprite* hint = m_pTapHint.get()) hint->setVisible(true);
            break;
        case 2:
            ShowSpotlight({{bg.width / 2 - mask.width / 2.5f + 50, mask.height / 2 - bg.height / 1.8f, engine::Vec2(0.68f, 1.1f)}},
                          false);
            ShowArrow(180, {W - arrow.width, H / 3});
            ShowFrameButton({W - arrow.width / 2, arrow.height / 2});
            break;
        case 3: {
            // The backdrop goes up without a hole first; onDelay replaces it with one that has the
            // hole and shows the arrow.
            ShowBackdrop(PrepareBackdrop(), false);
            if (engine::MenuItem* frame = m_pFrameBtn.get()) {
                // The frame is enlarged for this step alone, so its scale is saved for
                // onTownSceneWarSelectPannel to put back. For W = 1000 and a picture 100 wide the
                // new scale is 4, two fifths of the window.
                m_fSavedScaleX = frame->getScaleX();
                m_fSavedScaleY = frame->getScaleY();
                const engine::Size size = frame->getContentSize();
                if (size.width > 0) frame->setScaleX(W / size.width / 2.5f);
                if (size.height > 0) frame->setScaleY(H / size.height / 2);
                ShowFrameButton({size.width / 2, H / 2});
            }
            RunDelayed([this] { onDelay(); });
            break;
        }
        case 4:
            // Running step 4 again must not add a second observer.
            if (!m_bObservingFirstLevel) {
                m_bObservingFirstLevel = true;
                engine::NotificationCenter::getInstance().addObserver(
                    this,
                    [this](engine::Ref* object) {
                        // A post with no object, or with one of another type, fails the cast and
                        // is ignored.
                        if (auto* point = dynamic_cast<engine::Boxed<engine::Vec2>*>(object)) setFirstLevelP(point->value());
                    },
                    kFirstLevelPoint);
            }
            // The arrow waits where it is until setFirstLevelP moves it to the level's point.
            ShowArrow(-130, m_pArrow ? m_pArrow->getPosition() : engine::Vec2(), true);
            break;
        case 5:
            ShowSpotlight({{mask.width / 2 - bg.width / 1.9f, bg.height / 2 - mask.height / 3.5f, std::nullopt}}, false);
            if (engine::Sprite* hint = m_pTapHint.get()) hint->setVisible(true);
            ShowArrow(m_pArrow ? m_pArrow->getRotation() : 0, {arrow.width, H / 2 + arrow.height * 1.5f});
            break;
        case 6:
            // The 1024 / W factor shrinks the offset in wider windows. With a mask 200 wide and a
            // backdrop 1000 wide the bracket is -300, so x is -245 at W = 1024 and -95 at W =
            // 2048.
            ShowSpotlight({{(mask.width / 2 - bg.width / 2.5f) * 1024 / W + 55, bg.height / 3.2f - mask.height * 1.2f - 40,
                            engine::Vec2(1.8f, 1.35f)}},
                          false);
            ShowArrow(-120, {W / 2 - 100, H / 3 + arrow.height * 1.5f});
            ShowFrameButton({W / 2 - 260, H / 3 + 40});
            if (engine::MenuItem* frame = m_pFrameBtn.get()) frame->setScaleX(1.8f);
            break;
        // Both steps light the same place; only the message differs.
        case 7:
        case 8:
            ShowSpotlight({{mask.width / 2 - bg.width / 2, bg.height / 2 - mask.height * 1.2f, engine::Vec2(1.1f, 2.5f)}}, false);
            ShowArrow(-120, {W / 3, H / 2 + arrow.height * 1.5f});
            ShowExtraInsteadOfContinue();
            break;
        case 9:
            ShowSpotlight({{mask.width / 2 - bg.width / 2.1f, bg.height / 2 - mask.height * 2.2f, engine::Vec2(1.2f, 1.1f)}}, false);
            ShowArrow(-120, {W / 3, H / 2 - arrow.height});
            ShowExtraInsteadOfContinue();
            break;
        case 10:
            ShowBackdrop(PrepareBackdrop(), false);
            if (engine::Sprite* hint = m_pTapHint.get()) hint->setVisible(true);
            break;
        default:
            break;
    }
    return true;
}

// The step is marked before the record moves, so the finished one is recorded. Afterwards
// currentStep() already names the next step, which is why callers can pass it straight to RunStep.
void TeachingTownScene::EndStep() {
    CSound::GetInstance()->PlaySound(1000001);
    MarkStepFinished(currentStep());
    record()->GotoTownSceneNextStep();
}

void TeachingTownScene::onContinueBtn() {
    switch (currentStep()) {
        case 1:
        case 5:
            EndStep();
            RunStep(currentStep());
            break;
        // The last step closes the lessons. The save follows EndStep so that it includes this
        // step, and the menu is hidden because its full-window button would keep taking the town's
        // taps.
        case 10:
            EndStep();
            record()->Save();
            ResetUIAsDefault();
            if (engine::Menu* menu = m_pMenu.get()) menu->setVisible(false);
            RemoveBackdrop();
            GameConfig::SetIsTeaching(false);
            break;
        default:
            break;
    }
}

// Step 3 shows the frame too, but a tap on it changes nothing here; that step ends in
// onTownSceneWarSelectPannel.
void TeachingTownScene::onFrameBtn() {
    switch (currentStep()) {
        case 2:
            // The town opens the war-select board on this post while the step is still 2.
            TeachingEvent::Post(TeachingEvent::TEACHING_TOWN_SCENE, record()->GetCurTownSceneStepState());
            EndStep();
            RunStep(currentStep());
            break;
        // Unlike step 2, this posts after the record has moved on, so the number 6 is written out
        // instead of being read from the record.
        case 6:
            EndStep();
            TeachingEvent::Post(TeachingEvent::TEACHING_TOWN_SCENE, 6);
            break;
        default:
            break;
    }
}

// The step is checked again because the player may have finished step 3 before the delay ran out.
void TeachingTownScene::onDelay() {
    if (currentStep() != 3 || !m_pScreenLayer) return;
    engine::Sprite* mask = m_pBGMask.get();
    if (!mask) return;
    const engine::Size bg = BgSize();
    const engine::Size size = MaskSize();
    ShowSpotlight({{size.width / 2 - bg.width / 2, 0, engine::Vec2(mask->getScaleX(), mask->getScaleY() * 4)}}, false);
    const float W = m_winSize.width;
    const float H = m_winSize.height;
    const engine::Size arrow = ArrowSize();
    ShowArrow(-90, {W / 2.5f - arrow.width / 2, H / 2 + arrow.height / 2});
}

void TeachingTownScene::onTownSceneWarSelectPannel() {
    if (currentStep() != 3) return;
    // Later steps use the same button, so it gets back the scale that RunStep(3) saved.
    if (engine::MenuItem* frame = m_pFrameBtn.get()) {
        frame->setScaleX(m_fSavedScaleX);
        frame->setScaleY(m_fSavedScaleY);
    }
    EndStep();
    if (engine::Label* label = GetMessage(3)) label->setVisible(false);
    RunStep(currentStep());
}

// Saved after EndStep, so the stored record already stands past step 4. The level's point is not
// needed any more, and the observer goes with it.
void TeachingTownScene::onTownSceneWarSelectAttack() {
    if (currentStep() != 4) return;
    EndStep();
    record()->Save();
    StopObservingFirstLevel();
}

// Serves two steps in a row: one call takes the lesson from 7 to 8, the next from 8 to 9.
void TeachingTownScene::onTownSceneBarracksSelectPannel() {
    const int step = currentStep();
    if (step != 7 && step != 8) return;
    EndStep();
    RunStep(currentStep());
}

void TeachingTownScene::onTownSceneBarracksSelectLevelUp() {
    if (currentStep() != 9) return;
    EndStep();
    RunStep(currentStep());
}

void TeachingTownScene::setFirstLevelP(const engine::Vec2& point) {
    if (currentStep() != 4 || !m_pScreenLayer) return;
    engine::Sprite* mask = m_pBGMask.get();
    if (!mask) return;
    if (engine::Sprite* arrow = m_pArrow.get()) arrow->setPosition(point);
    const engine::Size size = MaskSize();
    // Only the hole's x follows the point: at x 612 in a window 1024 wide it is 612 - 512 - 45 =
    // 55. Its y depends on the mask alone, 130 - 50 = 80 for a mask 200 high.
    engine::Sprite* picture = CutHoles(PrepareBackdrop(), {{point.x - m_winSize.width / 2 - 45, 130 - size.height / 4,
                                                            engine::Vec2(0.8f, 1.2f)}},
                                       true);
    // The picture is touched only once it has been put up; otherwise the step keeps what it shows.
    if (!ShowBackdrop(picture, false)) return;
    picture->setAnchorPoint({0, 0});
    picture->setPosition(0, 0);
}

void TeachingTownScene::StopObservingFirstLevel() {
    // The flag makes a second call harmless, as when onExit and then the destructor come here.
    if (!m_bObservingFirstLevel) return;
    m_bObservingFirstLevel = false;
    engine::NotificationCenter::getInstance().removeObserver(this, kFirstLevelPoint);
}

void TeachingTownScene::onExit() {
    StopObservingFirstLevel();
    CBaseTeachingLayer::onExit();
}
