// Pieces the lottery's panels share: pictures that never come back null, the dimming mask over
// the window, and a close button at a point of a board.
#pragma once

#include "engine/Menu.h"
#include "engine/Sprite.h"

#include <functional>

namespace dialparts {

inline constexpr engine::Color3B kTextColour{255, 241, 135};

engine::Sprite* picture(const char* name, bool addExtension = true);
// The mask "alphaBg.png", anchored at the origin and stretched over the window, added to `parent`.
void addMask(engine::Node* parent);
// The board centred on the window, scaled uniformly by `scale`, added to `parent`.
engine::Sprite* addBoard(engine::Node* parent, const char* name, float scale);
// A menu at the board's origin with the close button at `at`.
engine::Menu* addCloseMenu(engine::Sprite* board, engine::Vec2 at, engine::Vec2 anchor, std::function<void()> onClose);

}  // namespace dialparts
