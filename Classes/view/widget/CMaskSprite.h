// Combines two sprites into a new picture through an off-screen render texture: the tutorial's
// dimmed screen with a spotlight hole. Slow (render and read back): for one-off pictures only,
// so the timings are logged. Each produced texture stays cached as "masksprite_<n>.png".
#pragma once

#include "engine/RenderTexture.h"
#include "engine/Sprite.h"

#include <cstdint>

// Milliseconds of the wall clock, wrapping on overflow: only differences mean anything.
int32_t millisecondNow();

class CMaskSprite {
public:
    // The base with the second sprite drawn over it at (x, y) from the base's centre.
    static engine::Sprite* maskSpriteBlending(engine::Sprite* base, engine::Sprite* over, float x, float y);
    // The base with the hole sprite's shape cut out at (x, y).
    static engine::Sprite* maskSpriteWithSprite(engine::Sprite* base, engine::Sprite* hole, float x, float y);
    // The same cut-out, as the render texture for further drawing.
    static engine::RenderTexture* maskSpriteWithSprite_RT1(engine::Sprite* base, engine::Sprite* hole, float x,
                                                          float y);
    // Draws the sprite into the texture with a blend that keeps every pixel of the texture, then
    // makes a sprite of it. The caller's texture is only read: the caller keeps its reference.
    static engine::Sprite* maskSpriteWithSprite_RT2(engine::RenderTexture* texture, engine::Sprite* sprite, float x,
                                                    float y);
    // The name the next produced texture will get.
    static int nextTextureNumber();
};
