/*
 * Extends an engine scroll base with scaled limits, notices, a freeze switch and a timed slide.
 * Touches are filtered here before the base scrolls. Drags and slides share relocateContainer,
 * which keeps the offset between minContainerOffset and zero. A slide pairs an action on the
 * container with a repeated step, tied together by m_bMoveRunning.
 */
#include "view/widget/ScaledScrollView.h"

#include "app/KrInteger.h"
#include "engine/CallFunc.h"
#include "engine/Containers.h"
#include "engine/MoveTo.h"
#include "engine/NotificationCenter.h"
#include "engine/Sequence.h"
#include "engine/Touch.h"

#include <algorithm>
#include <cstdlib>

namespace {
constexpr const char* kMoveStep = "ScaledScroll::ScrollWithMoveDo";
}

template <class Base>
void ScaledScroll<Base>::SetMySViewScale(float sx, float sy) {
    if (sx < 0 || sy < 0) return;
    m_fViewScaleX = sx;
    m_fViewScaleY = sy;
}

// A view 800 wide over content 2000 wide gives -1200, and a view scale of 2 makes that -600.
template <class Base>
engine::Vec2 ScaledScroll<Base>::minContainerOffset() const {
    const engine::Node* container = this->getContainer();
    const engine::Size& view = this->getViewSize();
    const engine::Size& content = this->getContentSize();
    const float scaleX = container ? container->getScaleX() : 1;
    const float scaleY = container ? container->getScaleY() : 1;
    return {(view.width - content.width * scaleX) / m_fViewScaleX,
            (view.height - content.height * scaleY) / m_fViewScaleY};
}

template <class Base>
void ScaledScroll<Base>::relocateContainer(bool animated) {
    const engine::Vec2 old = this->getContentOffset();
    const engine::Vec2 low = minContainerOffset();
    engine::Vec2 clamped = old;
    const auto direction = this->getDirection();
    // The lower limit is applied last, so it wins when the content is smaller than the view: 800
    // over 500 gives a limit of 300, and the offset becomes 300, not 0.
    if (direction != engine::ScrollDirection::Vertical) clamped.x = std::max(low.x, std::min(clamped.x, 0.0f));
    if (direction != engine::ScrollDirection::Horizontal) clamped.y = std::max(low.y, std::min(clamped.y, 0.0f));
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    // Posted even when nothing needs clamping; when something does, the same old offset goes out a
    // second time after the move.
    centre.postNotification(kPositionNotice, engine::Boxed<engine::Vec2>::create(old));
    if (clamped.x == old.x && clamped.y == old.y) return;
    this->setContentOffset(clamped, animated);
    centre.postNotification(kPositionNotice, engine::Boxed<engine::Vec2>::create(old));
}

template <class Base>
bool ScaledScroll<Base>::ccTouchBegan(engine::Touch* touch) {
    if (!Base::ccTouchBegan(touch)) return false;
    engine::NotificationCenter::getInstance().postNotification(kSoundNotice, KrInteger::create(m_iTag));
    return true;
}

// Both guards apply to a single finger only; with two held, the event goes straight to the base.
template <class Base>
void ScaledScroll<Base>::ccTouchMoved(engine::Touch* touch) {
    const bool single = this->heldTouches().size() == 1;
    if (single && !this->isTouchMoved() && this->isDragging()) {
        const engine::Vec2 at = this->convertTouchToNodeSpace(touch);
        const int dx = static_cast<int>(at.x - this->touchPoint().x);
        // The cast drops the fraction, so 4.9 units are still ignored and 5 get through. Once the
        // touch counts as moved, this test is skipped.
        if (std::abs(dx) <= kDeadZone) return;
    }
    if (!m_bCanMove && single && this->isDragging() && this->isVisibleInHierarchy()) {
        // The finger moved: the release is no tap, but nothing scrolls.
        if (std::find(this->heldTouches().begin(), this->heldTouches().end(), touch) != this->heldTouches().end())
            this->setTouchMoved(true);
        return;
    }
    Base::ccTouchMoved(touch);
}

template <class Base>
void ScaledScroll<Base>::ScrollContentMove(float dx, float duration) {
    engine::Node* container = this->getContainer();
    if (m_bMoveRunning || !container) return;
    // Stays set until ScrollAfterMoveDo runs at the end of the sequence, so slides cannot overlap
    // and add up their targets.
    m_bMoveRunning = true;
    const engine::Vec2 to = container->getPosition() + engine::Vec2{dx, 0};
    container->runAction(engine::Sequence::create(engine::MoveTo::create(duration, to),
                                                  engine::CallFunc::create([this] { ScrollAfterMoveDo(); }, this)));
    this->schedule(kMoveStep, [this](float) { ScrollWithMoveDo(); });
}

template <class Base>
void ScaledScroll<Base>::ScrollWithMoveDo() {
    // A finger on the list ends the repeated step, but not the container's action, whose final
    // callback still clears the flag.
    if (this->isDragging()) {
        this->unschedule(kMoveStep);
        return;
    }
    if (auto* delegate = this->getDelegate()) delegate->scrollViewDidScroll(this);
    relocateContainer(true);
}

template <class Base>
void ScaledScroll<Base>::ScrollAfterMoveDo() {
    this->unschedule(kMoveStep);
    // Pulls back a slide that went past the end. The flag falls afterwards, so a listener to the
    // notices posted here cannot start a new slide.
    relocateContainer(true);
    m_bMoveRunning = false;
}

// The header declares these two as extern templates, so their code has to be produced here;
// another base needs its own line.
template class ScaledScroll<engine::ScrollView>;
template class ScaledScroll<engine::TableView>;

ScaledScrollView* ScaledScrollView::create(const engine::Size& viewSize, engine::Node* container) {
    return engine::createAutoreleased<ScaledScrollView>(viewSize, container);
}
