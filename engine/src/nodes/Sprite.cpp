/*
 * Turns a region of a texture into a quad for the renderer. The create functions delegate to the
 * init functions, and those that take a texture or frame refuse null, reset flips, anchor and
 * position, then store the texture, region, rotation, trim offset and content size. draw() reads
 * that stored state, and buildQuad() turns it into four world-space vertices. A sprite frame
 * carries the same state as one object, so setDisplayFrame() unpacks it and displayFrame() packs
 * it again.
 */
#include "engine/Sprite.h"

#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "nodes/CreateWith.h"

#include <utility>

namespace engine {

Sprite* Sprite::create() { return createAutoreleased<Sprite>(); }

Sprite* Sprite::create(std::string_view file, bool addExtension) {
    return createWith<Sprite>([&](Sprite& s) { return s.initWithFile(file, addExtension); });
}

Sprite* Sprite::createWithSpriteFrameName(std::string_view name) {
    return createWith<Sprite>([&](Sprite& s) { return s.initWithSpriteFrameName(name); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createWith<Sprite>([&](Sprite& s) { return s.initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWith<Sprite>([&](Sprite& s) { return s.initWithTexture(texture, rect); });
}

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool Sprite::initWithFile(std::string_view file, bool addExtension) {
    Texture2D* texture = TextureCache::getInstance().addImage(file, addExtension);
    if (!texture || !initWithTexture(texture)) return false;
    m_sourceName = std::string(file);
    // The stored name gets the suffix only when it lacks it: "hero" becomes "hero.png", while
    // "hero.png" stays as it is. The match is case-sensitive.
    if (addExtension && !m_sourceName.ends_with(".png")) m_sourceName += ".png";
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!texture || !init()) return false;
    m_texture = texture;
    // A rect with no positive width or height stands for the whole texture.
    Rect r = rect.size.width > 0 && rect.size.height > 0 ? rect : Rect({}, texture->contentSize());
    resetForFrame();
    setTextureRect(r, rotated);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame || !init()) return false;
    resetForFrame();
    setDisplayFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(std::string_view name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance().spriteFrameByName(name);
    if (!frame || !initWithSpriteFrame(frame)) return false;
    m_sourceName = std::string(name);
    return true;
}

void Sprite::resetForFrame() {
    m_flipX = m_flipY = false;
    setAnchorPoint({0.5f, 0.5f});
    setPosition(Vec2());
}

// Swaps the texture alone. The region, offset and content size stay, so a texture with another
// layout also needs setTextureRect().
void Sprite::setTexture(Texture2D* texture) { m_texture = texture; }

void Sprite::setTextureRect(const Rect& rect, bool rotated, Size untrimmedSize) {
    m_rect = rect;
    m_rotated = rotated;
    // Clearing the offset here means that a caller with a trimmed frame must set its offset after
    // this call, as setDisplayFrame() does.
    m_offset = {};
    // The node takes the untrimmed size when one is given: a 20x30 region cut from a 40x40 image
    // still gives a 40x40 box, so anchoring does not shift between differently trimmed frames.
    setContentSize(untrimmedSize.width > 0 && untrimmedSize.height > 0 ? untrimmedSize : rect.size);
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) return;
    m_texture = frame->texture();
    setTextureRect(frame->rect(), frame->isRotated(), frame->originalSize());
    m_offset = frame->offset();
}

SpriteFrame* Sprite::displayFrame() const {
    return SpriteFrame::create(m_texture.get(), m_rect, m_rotated, m_offset, getContentSize());
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    // Rotation and untrimmed size take no part in the comparison.
    return frame && frame->texture() == m_texture.get() && frame->rect() == m_rect && frame->offset() == m_offset;
}

void Sprite::displayAnimationFrame(Ref* frame) {
    if (auto* spriteFrame = dynamic_cast<SpriteFrame*>(frame)) setDisplayFrame(spriteFrame);
    else Log::warn("Sprite: an animation frame that is not a sprite frame was ignored");
}

void Sprite::buildQuad(Vertex (&quad)[4], const AffineTransform& nodeToWorld) const {
    const Size size = getContentSize();
    // The trimmed image sits centred in the untrimmed box, moved by the offset (mirrored with a flip).
    Vec2 offset(m_flipX ? -m_offset.x : m_offset.x, m_flipY ? -m_offset.y : m_offset.y);
    // With a 40x40 box, a 20x30 region and offset (3, -2), x0 is 10 + 3 = 13 and y0 is 5 - 2 = 3;
    // flipped in x, x0 is 10 - 3 = 7.
    float x0 = (size.width - m_rect.size.width) / 2 + offset.x;
    float y0 = (size.height - m_rect.size.height) / 2 + offset.y;
    float x1 = x0 + m_rect.size.width, y1 = y0 + m_rect.size.height;

    Vec2 uv[4];  // bottom left, bottom right, top left, top right of the upright image
    float tw = m_texture ? float(m_texture->pixelsWide()) : 1, th = m_texture ? float(m_texture->pixelsHigh()) : 1;
    // Keeps the divisions below defined for a texture that reports zero pixels.
    tw = std::max(tw, 1.f);
    th = std::max(th, 1.f);
    // m_rect keeps the upright size, so a rotated region is height wide and width high on the
    // sheet: origin (10, 20) with size 30x50 covers x 10 to 60 and y 20 to 50.
    if (m_rotated) {
        // Stored turned 90° clockwise: the image's top edge runs down the sheet region's right side.
        float l = m_rect.minX() / tw, r = (m_rect.minX() + m_rect.size.height) / tw;
        float t = m_rect.minY() / th, b = (m_rect.minY() + m_rect.size.width) / th;
        uv[0] = {l, t}, uv[1] = {l, b}, uv[2] = {r, t}, uv[3] = {r, b};
    } else {
        float l = m_rect.minX() / tw, r = m_rect.maxX() / tw, t = m_rect.minY() / th, b = m_rect.maxY() / th;
        uv[0] = {l, b}, uv[1] = {r, b}, uv[2] = {l, t}, uv[3] = {r, t};
    }
    // Flips exchange texture coordinates and leave the corners alone. Since rotation is already
    // resolved in uv, they act on the upright image.
    if (m_flipX) std::swap(uv[0], uv[1]), std::swap(uv[2], uv[3]);
    if (m_flipY) std::swap(uv[0], uv[2]), std::swap(uv[1], uv[3]);

    const Color4B color = premultipliedColor(getDisplayedColor(), getDisplayedOpacity());
    const Vec2 corners[4] = {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}};
    for (int i = 0; i < 4; ++i) quad[i] = {nodeToWorld.apply(corners[i]), uv[i], color};
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!m_texture || m_rect.size.width <= 0 || m_rect.size.height <= 0) return;
    Vertex quad[4];
    buildQuad(quad, nodeToWorld);
    renderer.drawQuad(m_texture->name(), quad, m_blend);
}

}  // namespace engine
