// Clips its children to a rectangle of its own space through the renderer's scissor stack;
// nested clipping nodes intersect. Touch handlers see the clip through clipRectContains.
#pragma once

#include "engine/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    // Clips to (0, 0, content size) when `clip` is empty.
    static ClippingNode* create(const Rect& clip = {});
    bool initWithClip(const Rect& clip);

    void setClippingRect(const Rect& clip) { m_clip = clip; }
    // In this node's space.
    Rect getClippingRect() const;

    std::optional<Rect> worldClipRect() const override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

private:
    Rect m_clip;
};

}  // namespace engine
