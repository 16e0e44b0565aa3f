// A clipped view onto a larger container that the player drags, flings and (with two fingers)
// zooms. The offset is the container's position: (0, 0) shows the container's bottom-left corner
// at the view's bottom-left corner; offsets run from minContainerOffset() to maxContainerOffset().
//
// Clamping rule: per scrolling axis the offset is first capped by the maximum, then raised to the
// minimum, so when the content is smaller than the view (minimum above maximum) the minimum
// wins: the content's top-right corner meets the view's top-right corner. Empty content and a
// container scale of 0 need no special case (nothing divides by them).
//
// Fling: a drag's last per-event delta is the velocity in points per 1/60 s. After release the
// container moves by it each frame while it decays by 0.93 per 1/60 s; the fling stops once both
// components are at most 0.75, or when it reaches the bounce limit (0.2 of the view beyond the
// bounds, or the bounds themselves when not bounceable), and then relocateContainer(true) slides
// the content back inside in 0.15 s.
#pragma once

#include "engine/Layer.h"
#include "engine/WeakDelegate.h"

#include <vector>

namespace engine {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    // After every change of the offset (each frame of an animation or a fling).
    virtual void scrollViewDidScroll(ScrollView*) {}
    virtual void scrollViewDidZoom(ScrollView*) {}
};

enum class ScrollDirection { Horizontal = 0, Vertical = 1, Both = 2 };

class ScrollView : public Layer {
public:
    static constexpr float kAnimationDuration = 0.15f;  // seconds, animated offsets and bounce-back
    static constexpr float kFlingDecayPerFrame = 0.93f;  // per 1/60 s
    static constexpr float kFlingStopSpeed = 0.75f;      // points per 1/60 s
    static constexpr float kBounceFraction = 0.2f;       // of the view size
    static constexpr int kTouchPriority = 0;

    // A null container makes an empty one.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    bool init(const Size& viewSize, Node* container);
    bool init() override { return init(Size(200, 200), nullptr); }

    // --- Geometry --------------------------------------------------------------------------
    void setViewSize(const Size& size);
    const Size& getViewSize() const { return m_viewSize; }
    // The view in world units (scale of the ancestors included, rotation ignored).
    Rect getViewRect() const;
    Node* getContainer() const { return m_container.get(); }
    // Replaces the container (the old one is removed with cleanup); the offset starts at (0, 0).
    void setContainer(Node* container);
    // The scrollable content is the container's size (this node keeps the view size).
    void setContentSize(const Size& size) override;
    const Size& getContentSize() const;
    ScrollDirection getDirection() const { return m_direction; }
    virtual void setDirection(ScrollDirection direction) { m_direction = direction; }

    // --- Offset ------------------------------------------------------------------------------
    Vec2 getContentOffset() const;
    // Not bounceable: clamped into the bounds. Animated: slides there in kAnimationDuration.
    void setContentOffset(const Vec2& offset, bool animated = false);
    void setContentOffsetInDuration(const Vec2& offset, float seconds);
    // view − content × container scale.
    virtual Vec2 minContainerOffset() const;
    // (0, 0).
    virtual Vec2 maxContainerOffset() const;
    // Clamps the offset into the bounds (rule in the file comment).
    virtual void relocateContainer(bool animated);

    // --- Zoom (pinch, when the limits allow it) -------------------------------------------------
    float getZoomScale() const;
    // Clamped to [minScale, maxScale]; keeps the view's centre over the same content point.
    void setZoomScale(float scale);
    void setMinScale(float scale) { m_minScale = scale; }
    void setMaxScale(float scale) { m_maxScale = scale; }

    // --- Behaviour ---------------------------------------------------------------------------
    void setBounceable(bool bounceable) { m_bounceable = bounceable; }
    bool isBounceable() const { return m_bounceable; }
    void setClippingToBounds(bool clipping) { m_clipping = clipping; }
    bool isClippingToBounds() const { return m_clipping; }
    // Held weakly.
    void setDelegate(ScrollViewDelegate* delegate) { m_delegate.reset(delegate); }
    ScrollViewDelegate* getDelegate() const { return m_delegate.get(); }
    bool isDragging() const { return m_dragging; }
    bool isTouchMoved() const { return m_touchMoved; }
    bool isFlinging() const;
    bool isAnimating() const;

    // Children go into the container (the container itself excepted).
    void addChild(Node* child, int z, int tag) override;
    using Node::addChild;

    // --- Engine hooks ------------------------------------------------------------------------
    void registerWithTouchDispatcher() override;
    // Claims when visible in the hierarchy, unclipped, fewer than three touches are held, no move
    // is under way and the touch is inside the view rect.
    bool ccTouchBegan(Touch* touch) override;
    void ccTouchMoved(Touch* touch) override;
    void ccTouchEnded(Touch* touch) override;
    void ccTouchCancelled(Touch* touch) override;
    // Unregistered with fingers down: forgets them (no fling), so it claims again once re-registered.
    void touchClaimsDropped() override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;
    std::optional<Rect> worldClipRect() const override;
    void onExit() override;

protected:
    // For derived views that refine the touch rules.
    const std::vector<Touch*>& heldTouches() const { return m_touches; }
    const Vec2& touchPoint() const { return m_touchPoint; }
    void setTouchPoint(const Vec2& point) { m_touchPoint = point; }
    void setTouchMoved(bool moved) { m_touchMoved = moved; }
    // Clamps a position into [min − inset, max + inset] on the scrolling axes.
    Vec2 clampToBounds(const Vec2& offset, const Vec2& inset) const;
    Vec2 bounceInset() const;
    void notifyScrolled();

private:
    void releaseTouch(Touch* touch);
    void forgetTouches();
    void startFling();
    void stepFling(float dt);
    void stopFling();
    void stepAnimation(float dt);
    void stopAnimation();
    float touchSpan() const;

    RefPtr<Node> m_container;
    Size m_viewSize;
    ScrollDirection m_direction = ScrollDirection::Both;
    WeakDelegate<ScrollViewDelegate> m_delegate;
    bool m_bounceable = true;
    bool m_clipping = true;
    float m_minScale = 1, m_maxScale = 1;

    std::vector<Touch*> m_touches;  // claimed touches; the dispatcher keeps them alive until they end
    Vec2 m_touchPoint;              // touch-down point in this node's space, advanced by each move
    float m_touchLength = 0;        // finger distance when a pinch started
    bool m_dragging = false;
    bool m_touchMoved = false;
    Vec2 m_velocity;                // points per 1/60 s

    struct Animation {
        Vec2 from, to;
        float duration = 0, elapsed = 0;
    };
    std::optional<Animation> m_animation;
};

}  // namespace engine
