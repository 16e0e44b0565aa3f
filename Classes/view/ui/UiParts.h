// Small builders shared by the town's service panels: pictures, game-font labels, digit rows,
// the window-wide shade, the centred hit rule of their buttons and their touch registration.
#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"

#include <iterator>
#include <string>

namespace engine {
class Node;
class Sprite;
class TargetedTouchDelegate;
}  // namespace engine
class JButton;
class NumberSprite;
class StrokeLabel;

namespace uiparts {

// A button's frame keeps this far from the window's edges, which would seem to cut it.
constexpr float kEdgeMargin = 10;

engine::Size window();
// A picture (".png" appended) added to `parent` when there is one; null when it is missing.
engine::Sprite* picture(const std::string& name, engine::Node* parent, engine::Vec2 at, int z = 0, int tag = -1);
// As picture, but the name is used whole ("alphaBg.png").
engine::Sprite* file(const std::string& name, engine::Node* parent, engine::Vec2 at, int z = 0, int tag = -1);
// "alphaBg.png" centred and stretched over the window.
engine::Sprite* shade(engine::Node* parent);
void stretchToWindow(engine::Sprite* sprite);
// A StrokeLabel in the game font (dimensions 0 x 0: one line per "\n").
StrokeLabel* label(const std::string& text, float size, engine::Color3B colour, engine::Vec2 anchor,
                   const std::string& font = "");
StrokeLabel* boxedLabel(const std::string& text, float size, engine::Size box);
NumberSprite* number(const std::string& text, int type, bool centred);
// The node's own, unscaled size centred on its position (in its parent's space).
bool hitCentred(const engine::Node* node, engine::Vec2 p);
// The node's scaled size placed by its anchor.
bool hitScaled(const engine::Node* node, engine::Vec2 p);
// A JButton's own rule: its normal picture's unscaled size placed by the picture's anchor.
bool hitButton(const JButton* button, engine::Vec2 p);
// A JButton as it is drawn: its pictures' size at their scale, placed by their anchor.
bool hitDrawn(const JButton* button, engine::Vec2 anchor, engine::Vec2 p);

template <class T>
T* nodeOf(T* node) {
    return node;
}
template <class T>
T* nodeOf(const engine::WeakRef<T>& node) {
    return node.get();
}
// The panels' button hit test: the first of `buttons` (pointers or weak references, tried in
// order; missing ones never hit) that holds `p` by the rule `holds`, or null.
template <class Buttons, class Holds>
auto firstHit(const Buttons& buttons, engine::Vec2 p, Holds holds) {
    decltype(nodeOf(*std::begin(buttons))) found = nullptr;
    for (const auto& each : buttons) {
        auto* node = nodeOf(each);
        if (node && holds(node, p)) return node;
    }
    return found;
}
void registerPanel(engine::TargetedTouchDelegate* panel, int priority = 0);
void unregisterPanel(engine::TargetedTouchDelegate* panel);

}  // namespace uiparts
