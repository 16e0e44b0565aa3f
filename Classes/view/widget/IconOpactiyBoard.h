// A sprite that also fills the rectangle between two corners with black at 30 % opacity.
#pragma once

#include "engine/Sprite.h"

class IconOpactiyBoard : public engine::Sprite {
public:
    static IconOpactiyBoard* create() { return engine::createAutoreleased<IconOpactiyBoard>(); }
    // Corners in the board's own space.
    void setRange(const engine::Vec2& from, const engine::Vec2& to);
    void draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld) override;

private:
    engine::Vec2 m_from, m_to;
};
