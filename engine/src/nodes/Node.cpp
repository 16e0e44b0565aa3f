/*
 * Implements the scene tree: parents hold references to children sorted by z, while children point
 * back with a plain pointer. Entering and leaving the stage passes down the tree and resumes or
 * pauses each node's actions and schedules, which live in managers owned by the Director. Drawing
 * and coordinate conversion combine each node's transform with those of its ancestors. Handlers
 * may change the tree at any point, so loops that call them work on copies of the child list, and
 * visit switches to a copy once its list is about to change.
 */
#include "engine/Node.h"

#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Touch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
// Arrival stamps order children of equal z; one counter for the process keeps them unique.
uint64_t g_arrival = 0;

ActionManager& actions() { return Director::getInstance()->getActionManager(); }
Scheduler& scheduler() { return Director::getInstance()->getScheduler(); }
}  // namespace

Node* Node::create() { return createAutoreleased<Node>(); }

Node::Node() = default;

Node::~Node() {
    // Children referenced elsewhere outlive this node, and their parent pointer would otherwise
    // dangle.
    for (auto& child : m_children) child->m_parent = nullptr;
    // Both managers track this node by address, so its entries must go before the memory does.
    actions().forgetTarget(this);
    scheduler().unscheduleAllForTarget(this);
}

// --- Tree -----------------------------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->m_z : 0, child ? child->m_tag : kNoTag); }

void Node::addChild(Node* child, int z) { addChild(child, z, child ? child->m_tag : kNoTag); }

void Node::addChild(Node* child, int z, int tag) {
    if (!child || child == this) {
        Log::warn("Node::addChild: refused a null or self child");
        return;
    }
    // A node has at most one parent; to move it, remove it from the old one first.
    if (child->m_parent) {
        Log::warn("Node::addChild: child %p already has a parent; refused", static_cast<void*>(child));
        return;
    }
    child->m_z = z;
    child->m_tag = tag;
    insertChild(child);
    child->m_parent = this;
    // A child added to a running node receives the lifecycle calls it missed, the second only if
    // this node's transition has already finished.
    if (m_running) {
        child->onEnter();
        if (m_transitionFinished) child->onEnterTransitionDidFinish();
    }
}

void Node::childrenWillChange() {
    // Must run before each change to m_children. The first change during a walk saves the list as
    // it was; later changes keep that first copy.
    if (m_visitingChildren && !m_visitedChildren) m_visitedChildren = m_children;
}

void Node::insertChild(Node* child) {
    childrenWillChange();
    child->m_arrival = ++g_arrival;
    // upper_bound places the child after those of equal z: adding z 0 to {0, 0, 1} inserts at
    // index 2. The list thus stays sorted, which visit depends on.
    auto at = std::upper_bound(m_children.begin(), m_children.end(), child->m_z,
                               [](int z, const RefPtr<Node>& c) { return z < c->m_z; });
    m_children.insert(at, RefPtr<Node>(child));
}

Node* Node::getChildByTag(int tag) const {
    for (const auto& child : m_children) {
        if (child->m_tag == tag) return child.get();
    }
    return nullptr;
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->m_parent != this) return;
    detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    // The list may hold the last reference, and the child is still used after its handlers run.
    RefPtr<Node> keep(child);
    // The child exits while its parent pointer is still set, so its handler can reach the parent.
    // Without cleanup, its actions and schedules stay paused and resume if it is added again.
    if (child->m_running) child->onExit();
    if (cleanup) child->cleanup();
    // onExit may already have removed it.
    auto it = std::find(m_children.begin(), m_children.end(), keep);
    if (it == m_children.end()) return;
    child->m_parent = nullptr;
    childrenWillChange();
    m_children.erase(it);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // Removal edits m_children, and exit handlers may too, so the loop needs a copy; removeChild
    // ignores nodes that have already left.
    auto snapshot = m_children;
    for (auto& child : snapshot) removeChild(child.get(), cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int z) {
    if (!child || child->m_parent != this) return;
    RefPtr<Node> keep(child);
    childrenWillChange();
    // The parent check above ensures that find succeeds. Reinserting gives a new arrival stamp, so
    // even an unchanged z moves the child behind its equals in the list, where it draws later.
    m_children.erase(std::find(m_children.begin(), m_children.end(), keep));
    child->m_z = z;
    insertChild(child);
}

void Node::setZOrder(int z) {
    // The parent has to re-sort its list; without a parent the value is just stored, and
    // addChild(child) picks it up later.
    if (m_parent) m_parent->reorderChild(this, z);
    else m_z = z;
}

// --- Opacity and colour ---------------------------------------------------------------------

uint8_t Node::getDisplayedOpacity() const {
    if (!m_parent || !m_parent->m_cascadeOpacity) return m_opacity;
    // Opacity multiplies up the tree until a parent that does not cascade: 128 under a displayed
    // 128 gives 128 * 128 / 255 = 64, rounded down.
    return static_cast<uint8_t>(m_opacity * m_parent->getDisplayedOpacity() / 255);
}

Color3B Node::getDisplayedColor() const {
    if (!m_parent || !m_parent->m_cascadeColor) return m_color;
    // Each channel scales like opacity, so red 200 under a displayed red of 128 becomes 100.
    Color3B p = m_parent->getDisplayedColor();
    return {static_cast<uint8_t>(m_color.r * p.r / 255), static_cast<uint8_t>(m_color.g * p.g / 255),
            static_cast<uint8_t>(m_color.b * p.b / 255)};
}

// --- Spaces ---------------------------------------------------------------------------------

AffineTransform Node::nodeToParentTransform() const {
    // At 90 degrees the cosine is 0 and the sine 1, so the point (1, 0) maps to (0, -1), a
    // clockwise turn with y up.
    const float radians = m_rotation * std::numbers::pi_v<float> / 180.f;
    const float cs = std::cos(radians), sn = std::sin(radians);
    // Clockwise rotation after scale: x' = sx·x·cos + sy·y·sin, y' = −sx·x·sin + sy·y·cos.
    AffineTransform rs{m_scaleX * cs, -m_scaleX * sn, m_scaleY * sn, m_scaleY * cs, 0, 0};
    // Scale and rotation pivot on this point. With a = (50, 25) and neither applied, the origin
    // lands at m_position - (50, 25), or at m_position itself if the anchor is ignored.
    const Vec2 a = getAnchorPointInPoints();
    const Vec2 pivoted = rs.apply(a);
    // Not ignored: the anchor lands on the position. Ignored: the origin does (at identity).
    const Vec2 offset = m_ignoreAnchor ? m_position + a - pivoted : m_position - pivoted;
    rs.tx = offset.x;
    rs.ty = offset.y;
    return rs;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // The parent goes on the left because a point passes through the child's transform first.
    for (const Node* p = m_parent; p; p = p->m_parent) t = p->nodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& world) const { return worldToNodeTransform().apply(world); }

Vec2 Node::convertToWorldSpace(const Vec2& local) const { return nodeToWorldTransform().apply(local); }

Vec2 Node::convertToNodeSpaceAR(const Vec2& world) const {
    // Results are measured from the anchor point instead of the node's origin;
    // convertToWorldSpaceAR adds the same offset back.
    return convertToNodeSpace(world) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& local) const {
    return convertToWorldSpace(local + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const { return convertToNodeSpace(touch->getLocation()); }

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    return convertToNodeSpaceAR(touch->getLocation());
}

Rect Node::boundingBox() const {
    // Only this node's own transform is applied, so the box is in the parent's coordinates.
    return nodeToParentTransform().applyToRect(Rect(0, 0, m_size.width, m_size.height));
}

bool Node::isVisibleInHierarchy() const {
    // A node off the stage counts as invisible whatever its flags say.
    if (!m_running) return false;
    for (const Node* n = this; n; n = n->m_parent) {
        if (!n->m_visible) return false;
    }
    return true;
}

bool Node::clipRectContains(const Vec2& world) const {
    for (const Node* n = this; n; n = n->m_parent) {
        // Every clip rectangle on the way to the root must contain the point; nodes without one
        // set no limit.
        if (auto clip = n->worldClipRect(); clip && !clip->containsPoint(world)) return false;
    }
    return true;
}

// --- Lifecycle ------------------------------------------------------------------------------

void Node::onEnter() {
    // Set before the loop so that addChild, called from a handler, enters new children itself. The
    // check below then stops a child that was removed and re-added from entering twice.
    m_running = true;
    resumeSchedulerAndActions();
    auto snapshot = m_children;
    for (auto& child : snapshot) {
        if (child->m_parent == this && !child->m_running) child->onEnter();
    }
}

void Node::onEnterTransitionDidFinish() {
    m_transitionFinished = true;
    auto snapshot = m_children;
    for (auto& child : snapshot) {
        if (child->m_parent == this) child->onEnterTransitionDidFinish();
    }
}

void Node::onExitTransitionDidStart() {
    auto snapshot = m_children;
    for (auto& child : snapshot) {
        if (child->m_parent == this) child->onExitTransitionDidStart();
    }
}

void Node::onExit() {
    // Cleared first, so a child added by an exit handler is not entered on a node that is leaving.
    m_running = false;
    m_transitionFinished = false;
    pauseSchedulerAndActions();
    auto snapshot = m_children;
    for (auto& child : snapshot) {
        if (child->m_parent == this && child->m_running) child->onExit();
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    auto snapshot = m_children;
    for (auto& child : snapshot) child->cleanup();
}

// --- Drawing --------------------------------------------------------------------------------

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    // Hiding a node skips its whole subtree.
    if (!m_visible) return;
    RefPtr<Node> keep(this);
    const AffineTransform world = parentToWorld * nodeToParentTransform();
    // `children()` is re-read after each child, since a child's visit may swap it for a copy.
    auto walk = [&](auto children) {
        std::size_t i = 0;
        // Children with negative z draw behind this node and the rest in front: for z -1, 0 and 2
        // the order is -1, this node, 0, 2.
        for (; i < children().size() && children()[i]->m_z < 0; ++i) children()[i]->visit(renderer, world);
        draw(renderer, world);
        for (; i < children().size(); ++i) children()[i]->visit(renderer, world);
    };
    // The outer walk still relies on the flag and the saved copy, so a nested visit must not reset
    // them.
    if (m_visitingChildren) {
        // Visited again from inside its own visit: this inner walk takes a copy of its own.
        const auto snapshot = m_children;
        walk([&]() -> const std::vector<RefPtr<Node>>& { return snapshot; });
        return;
    }
    // The children as the walk began: m_children until they change, then the copy taken just before.
    m_visitingChildren = true;
    walk([this]() -> const std::vector<RefPtr<Node>>& { return m_visitedChildren ? *m_visitedChildren : m_children; });
    m_visitingChildren = false;
    // A leftover copy would make the next visit draw an outdated list and keep removed children
    // alive.
    m_visitedChildren.reset();
}

void Node::draw(Renderer&, const AffineTransform&) {}

// --- Actions --------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // On a node that is not running the action is added paused, and onEnter resumes it.
    actions().addAction(action, this, !m_running);
    return action;
}

void Node::stopAllActions() { actions().removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { actions().removeAction(action); }

void Node::stopActionByTag(int tag) { actions().removeActionsByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return actions().getActionByTag(tag, this); }

std::size_t Node::numberOfRunningActions() const { return actions().numberOfRunningActionsInTarget(this); }

// --- Scheduling -----------------------------------------------------------------------------

void Node::scheduleUpdateWithPriority(int priority) {
    // The lambda holds a bare this, which is why the destructor unschedules the node.
    scheduler().scheduleUpdate(this, priority, [this](float dt) { update(dt); }, true);
    if (!m_running) scheduler().pauseTarget(this);
}

void Node::unscheduleUpdate() { scheduler().unscheduleUpdate(this); }

void Node::update(float) {}

void Node::schedule(const std::string& key, std::function<void(float)> callback, float interval, unsigned repeat,
                    float delay) {
    scheduler().schedule(this, key, std::move(callback), interval, repeat, delay, !m_running);
}

void Node::scheduleOnce(const std::string& key, std::function<void(float)> callback, float delay) {
    schedule(key, std::move(callback), 0, 0, delay);
}

void Node::unschedule(const std::string& key) { scheduler().unschedule(this, key); }

bool Node::isScheduled(const std::string& key) const {
    return scheduler().isScheduled(const_cast<Node*>(this), key);
}

void Node::unscheduleAllSelectors() {
    // Read before the entries go and restored afterwards, so clearing the schedules does not
    // unpause a node that is off the stage.
    const bool paused = scheduler().isTargetPaused(this);
    scheduler().unscheduleAllForTarget(this);
    if (paused) scheduler().pauseTarget(this);
}

void Node::pauseSchedulerAndActions() {
    scheduler().pauseTarget(this);
    actions().pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    scheduler().resumeTarget(this);
    actions().resumeTarget(this);
}

}  // namespace engine
