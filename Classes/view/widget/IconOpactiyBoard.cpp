/*
 * Draws the sprite first and the dark rectangle after it, so the shade lies on top of the picture;
 * setRange only stores corners for later draws.
 */
#include "view/widget/IconOpactiyBoard.h"

#include "engine/Draw.h"

void IconOpactiyBoard::setRange(const engine::Vec2& from, const engine::Vec2& to) {
    m_from = from;
    m_to = to;
}

void IconOpactiyBoard::draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld) {
    engine::Sprite::draw(renderer, nodeToWorld);
    if (isVisible()) engine::Draw(renderer, nodeToWorld).solidRect(m_from, m_to, {0, 0, 0, 0.3f});
}
