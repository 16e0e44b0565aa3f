// ScrollView: dragging, flinging, bouncing back and the animated offset, on the node's timers.
#include "engine/ScrollView.h"

#include "engine/Director.h"
#include "engine/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr const char* kFlingKey = "ScrollView.fling";
constexpr const char* kAnimationKey = "ScrollView.animation";

// Only the opposite single direction rules an axis out, so any other value of the enum scrolls
// both ways.
bool scrollsX(ScrollDirection d) { return d != ScrollDirection::Vertical; }
bool scrollsY(ScrollDirection d) { return d != ScrollDirection::Horizontal; }

// The upper bound first, then the lower: with lo above hi the lower bound wins.
float clampLowerWins(float value, float lo, float hi) { return std::max(std::min(value, hi), lo); }
}  // namespace

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    return createAutoreleased<ScrollView>(viewSize, container);
}

bool ScrollView::init(const Size& viewSize, Node* container) {
    if (!Layer::init()) return false;
    // The container must exist before anything else here runs: most methods use it without a null
    // check.
    setContainer(container ? container : Node::create());
    setViewSize(viewSize);
    setTouchEnabled(true);
    return true;
}

void ScrollView::setViewSize(const Size& size) {
    m_viewSize = size;
    // Called on Node explicitly, because this class's own setContentSize() resizes the container.
    // The node itself keeps the size of the view.
    Node::setContentSize(size);
}

Rect ScrollView::getViewRect() const {
    const Vec2 origin = convertToWorldSpace(Vec2());
    float scaleX = 1, scaleY = 1;
    // Multiplies the scales of this node and all its ancestors to turn the view's size into world
    // units.
    for (const Node* n = this; n; n = n->getParent()) {
        scaleX *= n->getScaleX();
        scaleY *= n->getScaleY();
    }
    Rect rect(origin.x, origin.y, m_viewSize.width * scaleX, m_viewSize.height * scaleY);
    // A negative scale mirrors the view: keep the rectangle's size positive.
    if (rect.size.width < 0) rect = Rect(rect.origin.x + rect.size.width, rect.origin.y, -rect.size.width, rect.size.height);
    // With its origin at 300 and a height of -100, the rectangle becomes 200 with a height of 100
    // and covers the same area.
    if (rect.size.height < 0) rect = Rect(rect.origin.x, rect.origin.y + rect.size.height, rect.size.width, -rect.size.height);
    return rect;
}

void ScrollView::setContainer(Node* container) {
    // Null is refused so that a container, once set, is always there.
    if (!container || container == m_container.get()) return;
    if (m_container) Node::removeChild(m_container.get(), true);
    m_container = container;
    // Anchor and position are both put at zero, so the container's position is the scroll offset
    // itself. Replacing the container therefore also resets the offset.
    m_container->ignoreAnchorPointForPosition(false);
    m_container->setAnchorPoint(Vec2());
    m_container->setPosition(Vec2());
    Node::addChild(m_container.get(), 0, kNoTag);
}

void ScrollView::setContentSize(const Size& size) {
    if (!m_container) {
        Node::setContentSize(size);  // Layer::init, before the container exists
        return;
    }
    m_container->setContentSize(size);
}

const Size& ScrollView::getContentSize() const {
    // Reports the container's unscaled size, not the view's; code that needs the visible size must
    // use m_viewSize.
    return m_container ? m_container->getContentSize() : Node::getContentSize();
}

void ScrollView::addChild(Node* child, int z, int tag) {
    // The container goes to the node itself, as does anything added before it exists. Other
    // children land in the container and scroll with it.
    if (child == m_container.get() || !m_container) {
        Node::addChild(child, z, tag);
    } else {
        m_container->addChild(child, z, tag);
    }
}

// --- Offset -----------------------------------------------------------------------------------

Vec2 ScrollView::getContentOffset() const { return m_container->getPosition(); }

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kAnimationDuration);
        return;
    }
    // An animation still running would overwrite the new position at its next step.
    stopAnimation();
    m_container->setPosition(m_bounceable ? offset : clampToBounds(offset, Vec2()));
    notifyScrolled();
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float seconds) {
    // Keeps a zero duration away from the division in stepAnimation().
    if (seconds <= 0) {
        setContentOffset(offset, false);
        return;
    }
    // Starts from the present offset and replaces any earlier animation, so a change of target
    // midway does not jump.
    m_animation = Animation{getContentOffset(), offset, seconds, 0};
    schedule(kAnimationKey, [this](float dt) { stepAnimation(dt); });
}

void ScrollView::stepAnimation(float dt) {
    // A finger on the content takes precedence over the animation.
    if (!m_animation || m_dragging) {
        stopAnimation();
        return;
    }
    m_animation->elapsed += dt;
    const float t = std::min(1.0f, m_animation->elapsed / m_animation->duration);
    const Vec2 from = m_animation->from, to = m_animation->to;
    m_container->setPosition(from + (to - from) * t);
    // Stopped before the delegate is told, so on the last step it sees isAnimating() as false and
    // can start a new animation that is not cancelled here.
    if (t >= 1) stopAnimation();
    notifyScrolled();
}

void ScrollView::stopAnimation() {
    m_animation.reset();
    unschedule(kAnimationKey);
}

bool ScrollView::isAnimating() const { return m_animation.has_value(); }

// The lowest offset, at which the content's far edge meets the view's. A view of 300 with content
// of 1000 gives -700, so offsets run from -700 to 0. Content of 200 gives 100, above the maximum
// of 0.
Vec2 ScrollView::minContainerOffset() const {
    const Size& content = getContentSize();
    return Vec2(m_viewSize.width - content.width * m_container->getScaleX(),
                m_viewSize.height - content.height * m_container->getScaleY());
}

Vec2 ScrollView::maxContainerOffset() const { return Vec2(); }

// The inset widens the range at both ends. An axis that does not scroll passes through unchanged.
// For content smaller than the view the lower bound wins: 200 in 300 is held at 100.
Vec2 ScrollView::clampToBounds(const Vec2& offset, const Vec2& inset) const {
    const Vec2 lo = minContainerOffset() - inset, hi = maxContainerOffset() + inset;
    Vec2 out = offset;
    if (scrollsX(m_direction)) out.x = clampLowerWins(out.x, lo.x, hi.x);
    if (scrollsY(m_direction)) out.y = clampLowerWins(out.y, lo.y, hi.y);
    return out;
}

Vec2 ScrollView::bounceInset() const {
    return m_bounceable ? Vec2(m_viewSize.width * kBounceFraction, m_viewSize.height * kBounceFraction) : Vec2();
}

void ScrollView::relocateContainer(bool animated) {
    const Vec2 old = getContentOffset();
    const Vec2 clamped = clampToBounds(old, Vec2());
    // Content already within bounds causes no animation and no callback.
    if (clamped.x != old.x || clamped.y != old.y) setContentOffset(clamped, animated);
}

void ScrollView::notifyScrolled() {
    if (auto delegate = m_delegate.lock()) delegate->scrollViewDidScroll(this);
}

// --- Zoom -------------------------------------------------------------------------------------

float ScrollView::getZoomScale() const { return m_container->getScale(); }

void ScrollView::setZoomScale(float scale) {
    // The two limits are sorted first because std::clamp requires the lower one not to exceed the
    // upper.
    scale = std::clamp(scale, std::min(m_minScale, m_maxScale), std::max(m_minScale, m_maxScale));
    if (scale == m_container->getScale()) return;
    const Vec2 centre(m_viewSize.width / 2, m_viewSize.height / 2);
    // The content point under the middle of the view is taken before and after scaling, and the
    // container is shifted so that it stays there. In a view of 200 at offset 0, going from scale
    // 1 to 2 changes that point from 100 to 50, so the shift is (50 - 100) * 2 = -100.
    const Vec2 before = m_container->convertToNodeSpace(convertToWorldSpace(centre));
    m_container->setScale(scale);
    const Vec2 after = m_container->convertToNodeSpace(convertToWorldSpace(centre));
    m_container->setPosition(m_container->getPosition() + (after - before) * scale);
    if (auto delegate = m_delegate.lock()) delegate->scrollViewDidZoom(this);
    notifyScrolled();
}

// --- Touches ----------------------------------------------------------------------------------

void ScrollView::registerWithTouchDispatcher() {
    Director::getInstance()->getTouchDispatcher().addTargetedDelegate(this, kTouchPriority, true);
}

float ScrollView::touchSpan() const {
    if (m_touches.size() < 2) return 0;
    // Measured in the view's space, not the container's, so zooming the content does not alter the
    // span.
    const Vec2 a = convertTouchToNodeSpace(m_touches[0]), b = convertTouchToNodeSpace(m_touches[1]);
    return (a - b).length();
}

bool ScrollView::ccTouchBegan(Touch* touch) {
    // Once a drag has moved the content, further fingers are refused until the touches are
    // released, so a scroll cannot turn into a pinch.
    if (!isVisibleInHierarchy() || m_touches.size() > 2 || m_touchMoved) return false;
    const Vec2 world = touch->getLocation();
    if (!getViewRect().containsPoint(world) || !clipRectContains(world)) return false;
    if (std::find(m_touches.begin(), m_touches.end(), touch) == m_touches.end()) m_touches.push_back(touch);

    if (m_touches.size() == 1) {
        m_touchPoint = convertTouchToNodeSpace(touch);
        m_touchMoved = false;
        m_dragging = true;
        // The first finger catches the content: leftover speed is cleared, and both fling and
        // animation stop, so nothing else moves it during the drag.
        m_velocity = Vec2();
        m_touchLength = 0;
        stopFling();
        stopAnimation();
    } else if (m_touches.size() == 2) {
        m_touchPoint = (convertTouchToNodeSpace(m_touches[0]) + convertTouchToNodeSpace(m_touches[1])) * 0.5f;
        m_touchLength = touchSpan();
        // A second finger turns the drag into a pinch. The flag stays false when one of the two
        // lifts, so the remaining finger does not scroll.
        m_dragging = false;
    }
    return true;
}

void ScrollView::ccTouchMoved(Touch* touch) {
    if (!isVisibleInHierarchy()) return;
    if (std::find(m_touches.begin(), m_touches.end(), touch) == m_touches.end()) return;

    if (m_touches.size() == 1 && m_dragging) {
        const Vec2 point = convertTouchToNodeSpace(touch);
        Vec2 delta = point - m_touchPoint;
        if (!scrollsX(m_direction)) delta.x = 0;
        if (!scrollsY(m_direction)) delta.y = 0;
        // Updated on each move, so delta is the step since the last event and not the distance
        // from the start.
        m_touchPoint = point;
        if (delta.x == 0 && delta.y == 0) return;
        m_touchMoved = true;
        // The last step becomes the fling's speed; stepFling() reads it as points per 1/60 second.
        m_velocity = delta;
        // The bounce inset lets the content be pulled past its bounds by a share of the view size,
        // or not at all without bouncing.
        m_container->setPosition(clampToBounds(getContentOffset() + delta, bounceInset()));
        notifyScrolled();
    } else if (m_touches.size() == 2 && !m_dragging && m_touchLength > 0) {
        // A span growing from 100 to 150 multiplies the zoom by 1.5. The span is then stored anew,
        // so the next ratio covers only the next step.
        setZoomScale(getZoomScale() * touchSpan() / m_touchLength);
        m_touchLength = touchSpan();
    }
}

void ScrollView::ccTouchEnded(Touch* touch) { releaseTouch(touch); }

void ScrollView::ccTouchCancelled(Touch* touch) { releaseTouch(touch); }

void ScrollView::releaseTouch(Touch* touch) {
    const auto it = std::find(m_touches.begin(), m_touches.end(), touch);
    if (it == m_touches.end()) return;
    // Tested before the erase, while the last finger is still counted. stepFling() gives up while
    // m_dragging is set, so the flag has to be cleared below before the first step runs.
    if (m_touches.size() == 1 && m_touchMoved && isVisibleInHierarchy()) startFling();
    m_touches.erase(it);
    if (m_touches.empty()) {
        m_dragging = false;
        m_touchMoved = false;
    }
}

// --- Fling ------------------------------------------------------------------------------------

void ScrollView::startFling() {
    schedule(kFlingKey, [this](float dt) { stepFling(dt); });
}

bool ScrollView::isFlinging() const { return isScheduled(kFlingKey); }

void ScrollView::stepFling(float dt) {
    if (m_dragging) {
        stopFling();
        return;
    }
    // Time in units of 1/60 second keeps the speed independent of the frame rate: at dt = 1/30 a
    // velocity of 10 moves 20 points and the decay is applied squared.
    const float frames = dt * 60.0f;
    const Vec2 wanted = getContentOffset() + m_velocity * frames;
    const Vec2 moved = clampToBounds(wanted, bounceInset());
    m_container->setPosition(moved);
    notifyScrolled();
    m_velocity = m_velocity * std::pow(kFlingDecayPerFrame, frames);

    const bool slow = std::fabs(m_velocity.x) <= kFlingStopSpeed && std::fabs(m_velocity.y) <= kFlingStopSpeed;
    // A difference means that clampToBounds() cut the step short, so the edge of the permitted
    // range, bounce included, was reached.
    const bool atLimit = !(moved == wanted);
    if (slow || atLimit) {
        stopFling();
        // Slides content that came to rest in the bounce zone back to its bounds, for example from
        // 30 to 0; elsewhere it does nothing.
        relocateContainer(true);
    }
}

void ScrollView::stopFling() { unschedule(kFlingKey); }

// --- Drawing and lifecycle --------------------------------------------------------------------

std::optional<Rect> ScrollView::worldClipRect() const {
    if (!m_clipping) return std::nullopt;
    return getViewRect();
}

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    // Decided once, so push and pop stay paired even if m_clipping changes while the children are
    // drawn.
    const bool clip = m_clipping && isVisible();
    if (clip) renderer.pushScissor(getViewRect());
    Layer::visit(renderer, parentToWorld);
    if (clip) renderer.popScissor();
}

// Drops the touches without a fling, unlike releaseTouch(). Otherwise a stale m_touchMoved would
// make ccTouchBegan() refuse new touches.
void ScrollView::forgetTouches() {
    m_touches.clear();
    m_dragging = false;
    m_touchMoved = false;
}

void ScrollView::touchClaimsDropped() { forgetTouches(); }

void ScrollView::onExit() {
    // The dispatcher forgets our touches when we unregister: so do we.
    forgetTouches();
    Layer::onExit();
}

}  // namespace engine
