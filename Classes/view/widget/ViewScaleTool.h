// Scaling a sprite to the window and hit-testing a sprite by its own position, anchor and size.
#pragma once

#include "engine/Sprite.h"

class ViewScaleTool {
public:
    static void FullScreenByHeight(engine::Sprite* sprite);
    static void FullScreenByWidth(engine::Sprite* sprite);
    static void SetScaleByHeight(engine::Sprite* sprite, float height);
    // JButton's rule on the sprite's unscaled size: five anchors, bounds truncated, edges included.
    static bool SpriteHitPoint(const engine::Sprite* sprite, const engine::Vec2& point);
};
