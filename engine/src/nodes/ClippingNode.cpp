/*
 * Limits everything `Node::visit` draws for this node to a rectangle, by pushing a world-space
 * scissor before the visit and popping it after.
 */
#include "engine/ClippingNode.h"

#include "engine/Renderer.h"
#include "nodes/CreateWith.h"

namespace engine {

ClippingNode* ClippingNode::create(const Rect& clip) {
    return createWith<ClippingNode>([&](ClippingNode& node) { return node.initWithClip(clip); });
}

bool ClippingNode::initWithClip(const Rect& clip) {
    m_clip = clip;
    return init();
}

Rect ClippingNode::getClippingRect() const {
    // A clip with zero or negative width or height means the node's own content box is used.
    return m_clip.size.width > 0 && m_clip.size.height > 0 ? m_clip : Rect({}, getContentSize());
}

std::optional<Rect> ClippingNode::worldClipRect() const {
    return nodeToWorldTransform().applyToRect(getClippingRect());
}

void ClippingNode::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    renderer.pushScissor((parentToWorld * nodeToParentTransform()).applyToRect(getClippingRect()));
    Node::visit(renderer, parentToWorld);
    renderer.popScissor();
}

}  // namespace engine
