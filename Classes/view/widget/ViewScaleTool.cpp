/*
 * Fits a sprite to a wanted width or height with one uniform scale, so the other side follows in
 * proportion and may overrun or fall short of the window.
 */
#include "view/widget/ViewScaleTool.h"

#include "engine/Director.h"
#include "view/widget/AnchoredHitTest.h"

namespace {
// A sprite with nothing to scale (an empty picture) keeps its scale rather than going infinite.
void scaleTo(engine::Sprite* sprite, float wanted, float size) {
    // A picture 384 high wanted at 768 gets scale 2.
    if (size > 0) sprite->setScale(wanted / size);
}
}  // namespace

void ViewScaleTool::FullScreenByHeight(engine::Sprite* sprite) {
    SetScaleByHeight(sprite, engine::Director::getInstance()->getWinSize().height);
}

void ViewScaleTool::FullScreenByWidth(engine::Sprite* sprite) {
    scaleTo(sprite, engine::Director::getInstance()->getWinSize().width, sprite->getContentSize().width);
}

void ViewScaleTool::SetScaleByHeight(engine::Sprite* sprite, float height) {
    scaleTo(sprite, height, sprite->getContentSize().height);
}

// The point must be in the space of the sprite's position, that of its parent.
bool ViewScaleTool::SpriteHitPoint(const engine::Sprite* sprite, const engine::Vec2& point) {
    return widget::anchoredRectContains(sprite->getPosition(), sprite->getAnchorPoint(), sprite->getContentSize(),
                                        point);
}
