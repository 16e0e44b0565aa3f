#include "view/widget/ViewScaleTool.h"

#include "engine/Director.h"
#include "view/widget/AnchoredHitTest.h"

void ViewScaleTool::FullScreenByHeight(engine::Sprite* sprite) {
    SetScaleByHeight(sprite, engine::Director::getInstance()->getWinSize().height);
}

void ViewScaleTool::FullScreenByWidth(engine::Sprite* sprite) {
    sprite->setScale(engine::Director::getInstance()->getWinSize().width / sprite->getContentSize().width);
}

void ViewScaleTool::SetScaleByHeight(engine::Sprite* sprite, float height) {
    sprite->setScale(height / sprite->getContentSize().height);
}

bool ViewScaleTool::SpriteHitPoint(const engine::Sprite* sprite, const engine::Vec2& point) {
    return widget::anchoredRectContains(sprite->getPosition(), sprite->getAnchorPoint(), sprite->getContentSize(),
                                        point);
}
