/*
 * Creates the sprites, labels and digit rows that panels are made of, tests points against nodes
 * and registers panels for touches. picture and file differ only in a flag to Sprite::create and
 * share place(), which hands a missing sprite on as null. hitCentred, hitScaled and hitDrawn
 * compare the point with the node's position, so it must be given in the space of the node's
 * parent.
 */
#include "view/ui/UiParts.h"

#include "app/GameConfig.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "view/widget/AnchoredHitTest.h"
#include "view/widget/JButton.h"
#include "view/widget/NumberSprite.h"
#include "view/widget/StrokeLabel.h"

namespace uiparts {

namespace {
// Without a parent the sprite is still positioned and returned, z and tag go unused, and the
// caller has to add it.
engine::Sprite* place(engine::Sprite* sprite, engine::Node* parent, engine::Vec2 at, int z, int tag) {
    if (!sprite) return nullptr;
    sprite->setPosition(at);
    if (parent) parent->addChild(sprite, z, tag);
    return sprite;
}
}  // namespace

engine::Size window() { return engine::Director::getInstance()->getWinSize(); }

engine::Sprite* picture(const std::string& name, engine::Node* parent, engine::Vec2 at, int z, int tag) {
    return place(engine::Sprite::create(name, true), parent, at, z, tag);
}

engine::Sprite* file(const std::string& name, engine::Node* parent, engine::Vec2 at, int z, int tag) {
    return place(engine::Sprite::create(name, false), parent, at, z, tag);
}

void stretchToWindow(engine::Sprite* sprite) {
    if (!sprite) return;
    // Each axis gets its own factor, so proportions can change: a 512 x 512 picture in a 1024 x
    // 768 window gets 2 and 1.5. A side of 0 is skipped, as it cannot be divided by.
    const engine::Size size = sprite->getContentSize();
    const engine::Size w = window();
    if (size.width > 0) sprite->setScaleX(w.width / size.width);
    if (size.height > 0) sprite->setScaleY(w.height / size.height);
}

engine::Sprite* shade(engine::Node* parent) {
    const engine::Size w = window();
    engine::Sprite* sprite = file("alphaBg.png", parent, {w.width / 2, w.height / 2});
    // Accepts the null that file() returns for a missing picture.
    stretchToWindow(sprite);
    return sprite;
}

StrokeLabel* label(const std::string& text, float size, engine::Color3B colour, engine::Vec2 anchor,
                   const std::string& font) {
    return StrokeLabel::create(text, size, colour, anchor, font.empty() ? GameConfig::GAME_FONT : font,
                               engine::Color3B{0, 0, 0});
}

StrokeLabel* boxedLabel(const std::string& text, float size, engine::Size box) {
    engine::Label* text_label = engine::Label::create(text, GameConfig::GAME_FONT, size, box, engine::TextHAlignment::Left);
    if (!text_label) return nullptr;
    // Anchored by its top left corner, so that the text box extends right and down from its
    // position.
    text_label->setAnchorPoint({0, 1});
    return StrokeLabel::create(text_label, engine::Color3B{0, 0, 0});
}

NumberSprite* number(const std::string& text, int type, bool centred) {
    return NumberSprite::create(text, type, centred);
}

bool hitCentred(const engine::Node* node, engine::Vec2 p) {
    // Scale and anchor are ignored: a node 100 wide at x 300 is hit from 250 to 350 even when it
    // is drawn at half size.
    return node && widget::anchoredRectContains(node->getPosition(), {0.5f, 0.5f}, node->getContentSize(), p);
}

bool hitScaled(const engine::Node* node, engine::Vec2 p) {
    if (!node) return false;
    const engine::Size size = node->getContentSize();
    const float w = size.width * node->getScaleX();
    const float h = size.height * node->getScaleY();
    // The lower left corner as drawn. A width of 200 at scale 0.5 with anchor x 1 and position 300
    // covers 200 to 300, both edges included.
    const engine::Vec2 origin = node->getPosition() - engine::Vec2{w * node->getAnchorPoint().x, h * node->getAnchorPoint().y};
    return p.x >= origin.x && p.x <= origin.x + w && p.y >= origin.y && p.y <= origin.y + h;
}

bool hitButton(const JButton* button, engine::Vec2 p) { return button && button->hitPoint(p); }

bool hitDrawn(const JButton* button, engine::Vec2 anchor, engine::Vec2 p) {
    if (!button) return false;
    const engine::Size size = button->getContentSize();
    // One scale serves both sides here, while hitScaled reads each axis separately.
    const float s = button->getScale();
    return widget::anchoredRectContains(button->getPosition(), anchor, engine::Size{size.width * s, size.height * s}, p);
}

void registerPanel(engine::TargetedTouchDelegate* panel, int priority) {
    // The last argument makes the dispatcher swallow the touches this panel claims, so delegates
    // behind it do not get them.
    engine::Director::getInstance()->getTouchDispatcher().addTargetedDelegate(panel, priority, true);
}

void unregisterPanel(engine::TargetedTouchDelegate* panel) {
    engine::Director::getInstance()->getTouchDispatcher().removeDelegate(panel);
}

}  // namespace uiparts
