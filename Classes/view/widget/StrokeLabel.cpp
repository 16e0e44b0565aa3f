/*
 * Wraps a label in a node, so that callers place the wrapper while text changes and actions go to
 * the label inside. Both factories end in initWithLabel, which must succeed before ChangeString or
 * runAction is called, because both go straight through m_label. The stroke colour is handed down
 * as far as createStroke and has no effect there.
 */
#include "view/widget/StrokeLabel.h"

#include "engine/Texture2D.h"

StrokeLabel* StrokeLabel::create(const std::string& text, float fontSize, const engine::Color3B& color,
                                 const engine::Vec2& anchor, const std::string& fontName,
                                 const engine::Color3B& strokeColor) {
    auto* node = new StrokeLabel();
    if (!node->initWithStrokeString(text, fontSize, color, anchor, fontName, strokeColor)) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

StrokeLabel* StrokeLabel::create(engine::Label* label, const engine::Color3B& strokeColor) {
    auto* node = new StrokeLabel();
    if (!node->initWithLabel(label, strokeColor)) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

StrokeLabel::~StrokeLabel() { removeAllChildrenWithCleanup(true); }

bool StrokeLabel::initWithStrokeString(const std::string& text, float fontSize, const engine::Color3B& color,
                                       const engine::Vec2& anchor, const std::string& fontName,
                                       const engine::Color3B& strokeColor) {
    engine::Label* label = engine::Label::create(text, fontName, fontSize);
    if (!label) return false;
    label->setAnchorPoint(anchor);
    label->setColor(color);
    return initWithLabel(label, strokeColor);
}

bool StrokeLabel::initWithLabel(engine::Label* label, const engine::Color3B& strokeColor) {
    // A null label fails before anything is attached, and the factory then releases the node and
    // returns null.
    if (!label || !init()) return false;
    m_label = label;
    label->setPosition(0, 0);
    addChild(label, 1, kLabelTag);
    createStroke(label, 1, strokeColor);
    return true;
}

void StrokeLabel::ChangeString(const std::string& text) {
    // Has to be in place before setString, which makes the new texture.
    engine::ScopedPixelFormat lowTexture(engine::PixelFormat::RGBA4444);
    removeChildByTag(kStrokeTag, true);
    m_label->setString(text);
}

void StrokeLabel::createStroke(engine::Label*, float, const engine::Color3B&) {}

// Runs on the label, so a move action shifts the text inside the wrapper and leaves the wrapper's
// own position alone.
engine::Action* StrokeLabel::runAction(engine::Action* action) { return m_label->runAction(action); }
