// A text label wrapped in a node (the label is the child at z 1, tag 2). It accepts a stroke
// colour for an outline that it never draws, so no outline child (tag 1) ever exists.
#pragma once

#include "engine/Label.h"

#include <string>

class StrokeLabel : public engine::Node {
public:
    static constexpr int kLabelTag = 2;
    static constexpr int kStrokeTag = 1;

    static StrokeLabel* create(const std::string& text, float fontSize, const engine::Color3B& color,
                               const engine::Vec2& anchor, const std::string& fontName,
                               const engine::Color3B& strokeColor);
    static StrokeLabel* create(engine::Label* label, const engine::Color3B& strokeColor);
    ~StrokeLabel() override;

    bool initWithStrokeString(const std::string& text, float fontSize, const engine::Color3B& color,
                              const engine::Vec2& anchor, const std::string& fontName,
                              const engine::Color3B& strokeColor);
    bool initWithLabel(engine::Label* label, const engine::Color3B& strokeColor);

    // The new text's texture is made as RGBA4444.
    void ChangeString(const std::string& text);
    // The outline step: produces nothing.
    void createStroke(engine::Label* label, float size, const engine::Color3B& color);
    engine::Action* runAction(engine::Action* action);
    engine::Label* getLabel() const { return m_label.get(); }

private:
    engine::RefPtr<engine::Label> m_label;
};
