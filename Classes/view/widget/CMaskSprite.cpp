/*
 * Draws two sprites into an off-screen render texture and turns the result into a new sprite. The
 * two-sprite functions share renderPair and differ in the blend given to the second sprite; those
 * that return a sprite then go through spriteFrom, which reads the pixels back and caches them as
 * a texture. maskSpriteWithSprite_RT1 stops after the drawing, and its texture can be handed to
 * maskSpriteWithSprite_RT2 later. The texture counter is shared by all calls and only goes up, so
 * cached names do not collide.
 */
#include "view/widget/CMaskSprite.h"

#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

#include <cstdio>

namespace {
using engine::BlendFactor;
using engine::BlendFunc;

int32_t s_textureCounter = 0;

// Overwrites colour and alpha alike, so the base's own transparency lands in the target instead of
// mixing with what was there.
constexpr BlendFunc kCopy{BlendFactor::One, BlendFactor::Zero};
// Expects colours already multiplied by alpha: a half-transparent white (0.5) over white (1.0)
// gives 0.5 + 1.0 * 0.5 = 1.0.
constexpr BlendFunc kOver{BlendFactor::One, BlendFactor::OneMinusSrcAlpha};
constexpr BlendFunc kErase{BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha};
constexpr BlendFunc kKeep{BlendFactor::Zero, BlendFactor::One};

// Draws a node into the bound target at its own transform, whatever its parent is.
void drawInto(engine::Node* node) {
    if (engine::Renderer* renderer = engine::Director::getInstance()->getRenderer())
        node->visit(*renderer, engine::AffineTransform::identity());
}

// Both sprites must be non-null. They keep the positions set here after the call; only their blend
// functions are put back.
engine::RenderTexture* renderPair(engine::Sprite* base, engine::Sprite* second, float x, float y,
                                  BlendFunc secondBlend, const char* operation) {
    const int32_t start = millisecondNow();
    // The scaled size is cut to whole pixels: 101 wide at scale 0.5 gives 50. The halves below are
    // integer divisions too, so a width of 51 is centred at 25.
    const int w = int(base->getContentSize().width * base->getScaleX());
    const int h = int(base->getContentSize().height * base->getScaleY());
    engine::RenderTexture* target = engine::RenderTexture::create(w, h, engine::PixelFormat::RGBA8888);
    // Leaves before either sprite has been touched, so a failed target changes nothing.
    if (!target) return nullptr;
    second->setPosition(x + float(w / 2), y + float(h / 2));
    base->setPosition(float(w / 2), float(h / 2));
    const BlendFunc baseBlend = base->getBlendFunc(), savedSecond = second->getBlendFunc();
    base->setBlendFunc(kCopy);
    second->setBlendFunc(secondBlend);
    target->begin();
    // The base must go first: its copy blend would wipe out whatever the second sprite had drawn
    // beneath it.
    drawInto(base);
    drawInto(second);
    target->end();
    engine::Log::info("CMaskSprite::%s render time = %d", operation, millisecondNow() - start);
    base->setBlendFunc(baseBlend);
    second->setBlendFunc(savedSecond);
    return target;
}

// Reads the target back into a cached texture under the next name and makes a sprite of it.
engine::Sprite* spriteFrom(engine::RenderTexture* target, const char* operation, int32_t start) {
    // The default format is a shared setting, raised while the texture is built so that it keeps
    // full alpha depth. Afterwards it is set to RGBA4444, not to whatever it was before.
    engine::Texture2D::setDefaultPixelFormat(engine::PixelFormat::RGBA8888);
    // Large enough for any counter value: 11 characters of prefix, at most 11 for the number, 4
    // for the extension and the terminator make 27.
    char name[32];
    std::snprintf(name, sizeof name, "masksprite_%d.png", s_textureCounter++);
    engine::RefPtr<engine::Image> image(target->newImage());
    engine::Log::info("CMaskSprite::%s ccimage time = %d", operation, millisecondNow() - start);
    engine::Texture2D* texture = engine::TextureCache::getInstance().addImage(image.get(), name);
    engine::Texture2D::setDefaultPixelFormat(engine::PixelFormat::RGBA4444);
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    engine::Log::info("CMaskSprite::%s time = %d", operation, millisecondNow() - start);
    return sprite;
}
}  // namespace

// The cast through uint32_t keeps the low 32 bits, so 3,000,000,000 ms comes out as
// -1,294,967,296.
int32_t millisecondNow() {
    return static_cast<int32_t>(static_cast<uint32_t>(engine::Clock::getInstance().wallClockMs()));
}

// Looks without advancing: after masksprite_0 to masksprite_2 it returns 3.
int CMaskSprite::nextTextureNumber() { return s_textureCounter; }

engine::Sprite* CMaskSprite::maskSpriteBlending(engine::Sprite* base, engine::Sprite* over, float x, float y) {
    const int32_t start = millisecondNow();
    // The reference holds the target until spriteFrom has read it back. A target that could not be
    // created yields null and uses up no texture number.
    engine::RefPtr<engine::RenderTexture> target(renderPair(base, over, x, y, kOver, "maskSpriteBlending"));
    return target ? spriteFrom(target.get(), "maskSpriteBlending", start) : nullptr;
}

engine::Sprite* CMaskSprite::maskSpriteWithSprite(engine::Sprite* base, engine::Sprite* hole, float x, float y) {
    const int32_t start = millisecondNow();
    engine::RefPtr<engine::RenderTexture> target(renderPair(base, hole, x, y, kErase, "maskSpriteWithSprite"));
    return target ? spriteFrom(target.get(), "maskSpriteWithSprite", start) : nullptr;
}

// Nothing is read back here, so no texture is cached and the counter stays as it is.
engine::RenderTexture* CMaskSprite::maskSpriteWithSprite_RT1(engine::Sprite* base, engine::Sprite* hole, float x,
                                                             float y) {
    return renderPair(base, hole, x, y, kErase, "maskSpriteWithSprite");
}

engine::Sprite* CMaskSprite::maskSpriteWithSprite_RT2(engine::RenderTexture* texture, engine::Sprite* sprite, float x,
                                                      float y) {
    if (!texture || !sprite) return nullptr;
    const int32_t start = millisecondNow();
    const engine::Size size = texture->getContentSize();
    // Moves the caller's sprite for good, as renderPair does; x and y count from the texture's
    // centre.
    sprite->setPosition(x + float(int(size.width) / 2), y + float(int(size.height) / 2));
    const BlendFunc saved = sprite->getBlendFunc();
    // With this blend the sprite adds nothing to the pixels, so the result shows the texture as it
    // was passed in.
    sprite->setBlendFunc(kKeep);
    texture->begin();
    drawInto(sprite);
    texture->end();
    sprite->setBlendFunc(saved);
    engine::Log::info("CMaskSprite::maskSpriteWithSprite render time = %d", millisecondNow() - start);
    return spriteFrom(texture, "maskSpriteBlending", start);
}
