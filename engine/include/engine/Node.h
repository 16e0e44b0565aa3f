// The scene graph's element: a transformable, drawable node that owns its children and runs
// actions and timers through the director's ActionManager and Scheduler.
#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Action;
class Renderer;
class Touch;

class Node : public Ref {
public:
    static constexpr int kNoTag = -1;
    static constexpr unsigned kRepeatForever = 0xffffffffu;

    Node();
    static Node* create();
    virtual bool init() { return true; }
    ~Node() override;

    // --- Tree -----------------------------------------------------------------------------
    // A child that already has a parent is refused (logged). A running parent enters it at once.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    virtual void addChild(Node* child, int z, int tag);
    // First match in draw order, or nullptr.
    Node* getChildByTag(int tag) const;
    // In draw order (z, then arrival).
    const std::vector<RefPtr<Node>>& getChildren() const { return m_children; }
    std::size_t getChildrenCount() const { return m_children.size(); }
    Node* getParent() const { return m_parent; }

    // Running children get onExit; with cleanup also cleanup (actions and timers stopped),
    // without it their actions and timers stay paused and resume when re-added.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    // Moves the child to the end of its z group, even when z is unchanged.
    void reorderChild(Node* child, int z);

    int getZOrder() const { return m_z; }
    // Re-sorts within the parent (stamps a new arrival).
    void setZOrder(int z);
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // --- Geometry (design points, rotation in degrees clockwise) ---------------------------
    const Vec2& getPosition() const { return m_position; }
    virtual void setPosition(const Vec2& position) { m_position = position; }
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    void setPositionX(float x) { setPosition(Vec2(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Vec2(m_position.x, y)); }

    // Normalised (0..1) within the content size.
    const Vec2& getAnchorPoint() const { return m_anchor; }
    virtual void setAnchorPoint(const Vec2& anchor) { m_anchor = anchor; }
    Vec2 getAnchorPointInPoints() const { return {m_anchor.x * m_size.width, m_anchor.y * m_size.height}; }
    const Size& getContentSize() const { return m_size; }
    virtual void setContentSize(const Size& size) { m_size = size; }
    // When ignored, the position is where the local origin lands; rotation and scale still pivot on the anchor.
    void ignoreAnchorPointForPosition(bool ignore) { m_ignoreAnchor = ignore; }
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchor; }

    float getRotation() const { return m_rotation; }
    virtual void setRotation(float degrees) { m_rotation = degrees; }
    // getScale() is meaningful when both axes agree; it returns the x scale.
    float getScale() const { return m_scaleX; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    virtual void setScale(float scale) { m_scaleX = m_scaleY = scale; }
    virtual void setScaleX(float scale) { m_scaleX = scale; }
    virtual void setScaleY(float scale) { m_scaleY = scale; }

    bool isVisible() const { return m_visible; }
    virtual void setVisible(bool visible) { m_visible = visible; }

    // --- Opacity and colour ---------------------------------------------------------------
    // A parent with a cascade flag multiplies its displayed value into its children's.
    uint8_t getOpacity() const { return m_opacity; }
    virtual void setOpacity(uint8_t opacity) { m_opacity = opacity; }
    uint8_t getDisplayedOpacity() const;
    const Color3B& getColor() const { return m_color; }
    virtual void setColor(const Color3B& color) { m_color = color; }
    Color3B getDisplayedColor() const;
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    void setCascadeOpacityEnabled(bool enabled) { m_cascadeOpacity = enabled; }
    bool isCascadeColorEnabled() const { return m_cascadeColor; }
    void setCascadeColorEnabled(bool enabled) { m_cascadeColor = enabled; }

    // --- Spaces ----------------------------------------------------------------------------
    // T(position)·R·S·T(−anchor×size); with the anchor ignored T(position)·T(a)·R·S·T(−a).
    AffineTransform nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const { return nodeToParentTransform().inverse(); }
    // World = the scene's design points.
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(const Vec2& world) const;
    Vec2 convertToWorldSpace(const Vec2& local) const;
    // Relative to the anchor point instead of the local origin.
    Vec2 convertToNodeSpaceAR(const Vec2& world) const;
    Vec2 convertToWorldSpaceAR(const Vec2& local) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;
    // Parent-space axis-aligned box of (0, 0, content size).
    Rect boundingBox() const;

    // Running, and this node and every ancestor visible.
    bool isVisibleInHierarchy() const;
    // Inside the view of this node and of every clipping ancestor.
    bool clipRectContains(const Vec2& world) const;
    // A node that clips its children (scroll views) returns its view in world units.
    virtual std::optional<Rect> worldClipRect() const { return std::nullopt; }

    // --- Lifecycle --------------------------------------------------------------------------
    bool isRunning() const { return m_running; }
    // Sets running, resumes this node's timers and actions, then enters the children.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    // Clears running first and pauses, then exits the running children.
    virtual void onExit();
    // Stops the subtree's actions and timers.
    virtual void cleanup();

    // --- Drawing ---------------------------------------------------------------------------
    // Skips invisible subtrees; draws children with z < 0, then itself, then the rest.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    // Submits this node's own geometry; `nodeToWorld` maps local (0,0)-(size) into world units.
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld);

    // --- Actions ---------------------------------------------------------------------------
    // Starts at once (start values captured now); the first step runs in the next action pass.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    // Stops every action with this tag.
    void stopActionByTag(int tag);
    // The oldest running action with this tag, or nullptr.
    Action* getActionByTag(int tag) const;
    std::size_t numberOfRunningActions() const;

    // --- Scheduling (seconds) --------------------------------------------------------------
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    // Called each frame after scheduleUpdate(); dt in seconds.
    virtual void update(float dt);
    // First call after `delay` if > 0, else after `interval`; repeat + 1 calls in all.
    // Re-scheduling a key replaces and restarts it. Timers wait while the node is off stage.
    void schedule(const std::string& key, std::function<void(float)> callback, float interval = 0,
                  unsigned repeat = kRepeatForever, float delay = 0);
    // One call after `delay` (0 = the next frame).
    void scheduleOnce(const std::string& key, std::function<void(float)> callback, float delay = 0);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllSelectors();
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

private:
    void insertChild(Node* child);
    void detachChild(Node* child, bool cleanup);
    // Called before every change of m_children: a visit walking them in place keeps the list as it began.
    void childrenWillChange();

    std::vector<RefPtr<Node>> m_children;
    // A visit walks m_children in place and copies them only if they change under it.
    bool m_visitingChildren = false;
    std::optional<std::vector<RefPtr<Node>>> m_visitedChildren;
    Node* m_parent = nullptr;
    int m_z = 0;
    int m_tag = kNoTag;
    uint64_t m_arrival = 0;

    Vec2 m_position;
    Vec2 m_anchor;
    Size m_size;
    bool m_ignoreAnchor = false;
    float m_rotation = 0;
    float m_scaleX = 1, m_scaleY = 1;
    bool m_visible = true;

    uint8_t m_opacity = 255;
    Color3B m_color;
    bool m_cascadeOpacity = false;
    bool m_cascadeColor = false;

    bool m_running = false;
    bool m_transitionFinished = false;
};

}  // namespace engine
