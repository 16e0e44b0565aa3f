/*
 * Moves the layer with the finger along X, clamped between two bounds, and may let it glide on
 * after release. A touch records its start and direction; ccTouchEnded uses them to choose the
 * fling's target. Any new touch stops a running fling, which is tracked through a weak handle.
 */
#include "view/widget/JDragLayer.h"

#include "app/CSound.h"
#include "engine/EaseSineOut.h"
#include "engine/Director.h"
#include "engine/MoveTo.h"

#include <algorithm>
#include <cstdlib>

namespace {
constexpr int kReleaseSound = 1000008;
}

JDragLayer* JDragLayer::create() { return engine::createAutoreleased<JDragLayer>(); }

JDragLayer::~JDragLayer() { stopFling(); }

void JDragLayer::setDragMode(int mode, bool fling, int rangeA, int rangeB, int minX, int maxX) {
    m_mode = mode;
    m_bFling = fling;
    m_rangeA = rangeA;
    m_rangeB = rangeB;
    m_minX = minX;
    m_maxX = maxX;
    setDragRange();
}

void JDragLayer::setDragRange() {
    // A minimum of 0 means "work it out": a 2000 wide layer at scale 1 in a 960 wide window gets
    // 960 - 2000 = -1040. Once non-zero it is kept, so a later change of size or scale does not
    // update it.
    if (m_mode != kDragHorizontal || m_minX != 0) return;
    const float winWidth = engine::Director::getInstance()->getWinSize().width;
    m_minX = int(winWidth - getContentSize().width * getScaleX());
}

engine::Action* JDragLayer::getFlingAction() const {
    engine::Action* action = m_flingAction.get();
    // A finished action may still be reachable through the handle, so it is reported as null.
    return action && !action->isDone() ? action : nullptr;
}

void JDragLayer::stopFling() {
    if (engine::Action* action = getFlingAction()) stopAction(action);
    m_flingAction.reset();
}

void JDragLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher().addTargetedDelegate(this, kTouchPriority, true);
}

void JDragLayer::onEnter() {
    engine::Layer::onEnter();
    // Tried again here for content that got its size after setDragMode.
    setDragRange();
}

bool JDragLayer::ccTouchBegan(engine::Touch* touch) {
    m_startPoint = touch->getLocation();
    m_bTouching = true;
    m_direction.reset();
    // Without this the fling would keep setting the position against the finger.
    stopFling();
    return true;
}

void JDragLayer::ccTouchMoved(engine::Touch* touch) {
    const float d = touch->getDelta().x;
    const float proposed = getPositionX() + d;
    if (d != 0) {
        const Direction now = d > 0 ? Direction::Right : Direction::Left;
        // A reversal restarts the measure of the swipe.
        if (m_direction && *m_direction != now) m_startPoint = touch->getLocation();
        m_direction = now;
    }
    if (m_mode != kDragHorizontal) return;
    float x = proposed;
    // Stops at the bound instead of refusing the move: at -10 with a maximum of 0, a delta of 25
    // proposes 15 and lands on 0.
    if (m_maxX <= proposed) x = float(m_maxX);
    else if (m_minX >= proposed) x = float(m_minX);
    setPositionX(x);
}

void JDragLayer::ccTouchEnded(engine::Touch* touch) {
    m_bTouching = false;
    CSound::GetInstance()->PlaySound(kReleaseSound);
    // Measured from the last reversal, not the first contact, and truncated: 50.9 counts as 50 and
    // does not fling.
    const int swipe = std::abs(int(m_startPoint.x - touch->getLocation().x));
    if (m_mode != kDragHorizontal || !m_bFling || swipe <= kFlingThreshold) return;
    const float x = getPositionX();
    // The bound shortens the glide: at -900 with a minimum of -1040, going left aims for -1200 and
    // settles on -1040. The duration stays the same.
    const float target = m_direction == Direction::Left ? std::max(x - kFlingDistance, float(m_minX))
                                                         : std::min(x + kFlingDistance, float(m_maxX));
    auto* move = engine::EaseSineOut::create(engine::MoveTo::create(kFlingSeconds, {target, getPositionY()}));
    m_flingAction.reset(runAction(move));
}

// A cancelled touch plays no sound and starts no fling.
void JDragLayer::ccTouchCancelled(engine::Touch*) { m_bTouching = false; }
