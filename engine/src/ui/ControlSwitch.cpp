// ControlSwitch: the thumb's travel, taps against drags, and the slide animation.
#include "engine/ControlSwitch.h"

#include "engine/Director.h"
#include "engine/Renderer.h"

#include <algorithm>

namespace engine {

namespace {
constexpr const char* kSlideKey = "ControlSwitch.slide";
const Color3B kPressedTint{150, 150, 150};
const Color3B kNoTint{255, 255, 255};
}  // namespace

ControlSwitch* ControlSwitch::create(Sprite* mask, Sprite* on, Sprite* off, Sprite* thumb, Label* onLabel,
                                     Label* offLabel) {
    return createAutoreleased<ControlSwitch>(mask, on, off, thumb, onLabel, offLabel);
}

// The four sprites are required and the labels may be null. The mask only supplies the size and is
// not added as a child. The size and the part pointers must be set before layout() reads them.
bool ControlSwitch::init(Sprite* mask, Sprite* on, Sprite* off, Sprite* thumb, Label* onLabel, Label* offLabel) {
    if (!Node::init() || !mask || !on || !off || !thumb) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(mask->getContentSize());
    m_onSprite = on;
    m_offSprite = off;
    m_thumb = thumb;
    m_onLabel = onLabel;
    m_offLabel = offLabel;
    for (Node* part : {static_cast<Node*>(on), static_cast<Node*>(off), static_cast<Node*>(onLabel),
                       static_cast<Node*>(offLabel), static_cast<Node*>(thumb)}) {
        if (part) addChild(part);
    }
    layout(m_thumb01);
    return true;
}

// Thumb centre from thumbWidth/2 (off) to width − thumbWidth/2 (on); the pictures meet under it.
void ControlSwitch::layout(float thumb01) {
    // Clamping here lets ccTouchMoved() pass positions beyond either end.
    m_thumb01 = std::clamp(thumb01, 0.0f, 1.0f);
    const Size size = getContentSize();
    const float half = m_thumb->getContentSize().width / 2;
    // With a width of 100 and a thumb of 40, x runs from 20 to 80, and 0.5 puts it at 50.
    const float x = half + (size.width - 2 * half) * m_thumb01;
    const float y = size.height / 2;
    m_thumb->setPosition(Vec2(x, y));
    m_onSprite->setPosition(Vec2(x - m_onSprite->getContentSize().width / 2, y));
    m_offSprite->setPosition(Vec2(x + m_offSprite->getContentSize().width / 2, y));
    // Each label is centred in the strip its side leaves free. In the same example the on label
    // sits at 30 when the thumb is fully on, and the off label at 70 when it is fully off.
    if (m_onLabel) m_onLabel->setPosition(Vec2((x - half) / 2, y));
    if (m_offLabel) m_offLabel->setPosition(Vec2((x + half + size.width) / 2, y));
}

void ControlSwitch::slideTo(float thumb01, bool animated) {
    // A slide still running would go on moving the thumb after a jump, so it is stopped on both
    // paths.
    unschedule(kSlideKey);
    if (!animated || Director::getInstance()->isPaused()) {
        layout(thumb01);
        return;
    }
    // Starts from where the thumb is now, so reversing halfway does not jump. From 0.2 to 1, half
    // the duration gives 0.6.
    m_slideFrom = m_thumb01;
    m_slideTo = thumb01;
    m_slideElapsed = 0;
    schedule(kSlideKey, [this](float dt) {
        m_slideElapsed += dt;
        const float t = std::min(1.0f, m_slideElapsed / kSlideDuration);
        layout(m_slideFrom + (m_slideTo - m_slideFrom) * t);
        if (t >= 1) unschedule(kSlideKey);
    });
}

// Switches the state at once while the thumb may still be travelling. It does not call
// m_onChanged; only change() does.
void ControlSwitch::setOn(bool on, bool animated) {
    m_on = on;
    slideTo(on ? 1.0f : 0.0f, animated);
}

void ControlSwitch::change(bool on) {
    // Compared before setOn() overwrites m_on. The slide runs even when the state is unchanged,
    // because a short drag may have left the thumb between the ends.
    const bool changed = on != m_on;
    setOn(on, true);
    if (changed && m_onChanged) {
        // The callback may drop the last reference to the switch, which would destroy m_onChanged
        // while it is running.
        const RefPtr<ControlSwitch> keepAlive(this);
        m_onChanged(this);
    }
}

void ControlSwitch::setEnabled(bool enabled) {
    m_enabled = enabled;
    setOpacity(enabled ? 255 : 128);
}

void ControlSwitch::press(bool pressed) { m_thumb->setColor(pressed ? kPressedTint : kNoTint); }

// --- Touches ----------------------------------------------------------------------------------

void ControlSwitch::onEnter() {
    Node::onEnter();
    Director::getInstance()->getTouchDispatcher().addTargetedDelegate(this, kTouchPriority, true);
}

void ControlSwitch::onExit() {
    Director::getInstance()->getTouchDispatcher().removeDelegate(this);
    Node::onExit();
}

Rect ControlSwitch::worldRect() const {
    return nodeToWorldTransform().applyToRect(Rect(Vec2(), getContentSize()));
}

bool ControlSwitch::ccTouchBegan(Touch* touch) {
    const Vec2 world = touch->getLocation();
    if (!m_enabled || !isVisibleInHierarchy() || !clipRectContains(world) || !worldRect().containsPoint(world)) {
        return false;
    }
    m_moved = false;
    // Start position and thumb position are kept so that moves are measured from the start and do
    // not add up rounding errors. Node space makes the distance independent of the switch's scale
    // on screen.
    m_touchStartX = convertToNodeSpace(world).x;
    m_thumbAtTouch = m_thumb01;
    press(true);
    return true;
}

void ControlSwitch::ccTouchMoved(Touch* touch) {
    const float x = convertToNodeSpace(touch->getLocation()).x;
    // Any sideways movement turns the tap into a drag, while purely vertical movement in node
    // space does not. Once it is a drag, returning to the start keeps it one.
    if (x == m_touchStartX && !m_moved) return;
    m_moved = true;
    const float travel = getContentSize().width - m_thumb->getContentSize().width;
    // A thumb as wide as the switch has no travel, and the division below would fail.
    if (travel > 0) {
        unschedule(kSlideKey);
        // With a travel of 60, moving 30 to the right from the off end gives 0.5. The slide is
        // stopped first, or its next step would pull the thumb away from the finger.
        layout(m_thumbAtTouch + (x - m_touchStartX) / travel);
    }
}

void ControlSwitch::ccTouchEnded(Touch*) {
    press(false);
    // A drag goes to the nearer side, with exactly 0.5 counting as on; a tap flips the state.
    change(m_moved ? m_thumb01 >= 0.5f : !m_on);
}

void ControlSwitch::ccTouchCancelled(Touch*) {
    press(false);
    // Goes through setOn() rather than change(): the thumb returns to its state's end and no
    // callback is made.
    setOn(m_on, true);
}

void ControlSwitch::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    // The pictures move with the thumb and reach past the switch's edges, so drawing is limited to
    // its rectangle. The early return above keeps push and pop paired.
    renderer.pushScissor(worldRect());
    Node::visit(renderer, parentToWorld);
    renderer.popScissor();
}

}  // namespace engine
