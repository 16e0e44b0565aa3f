/*
 * Draws a picture stretched to any size while its corners keep their own, by cutting it into a 3
 * by 3 grid. setCapInsets fixes the cut lines and buildPatches makes a sprite per cell. draw then
 * scales those sprites to fit the current content size, so resizing needs no rebuild. The patches
 * are not children; they only supply quads.
 */
#include "engine/Scale9Sprite.h"

#include "engine/Renderer.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "nodes/CreateWith.h"

namespace engine {

Scale9Sprite* Scale9Sprite::create(std::string_view file, const Rect& capInsets, bool addExtension) {
    Texture2D* texture = TextureCache::getInstance().addImage(file, addExtension);
    if (!texture) return nullptr;
    SpriteFrame* frame = SpriteFrame::create(texture, Rect({}, texture->contentSize()));
    return createWith<Scale9Sprite>([&](Scale9Sprite& s) { return s.initWithSpriteFrame(frame, capInsets); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(std::string_view name, const Rect& capInsets) {
    SpriteFrame* frame = SpriteFrameCache::getInstance().spriteFrameByName(name);
    return createWith<Scale9Sprite>([&](Scale9Sprite& s) { return s.initWithSpriteFrame(frame, capInsets); });
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    // A missing frame name arrives here as null and makes creation fail.
    if (!frame || !init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    // The frame must be set before setCapInsets, because buildPatches reads it.
    m_frame = frame;
    setContentSize(frame->rect().size);
    setCapInsets(capInsets);
    return true;
}

void Scale9Sprite::setCapInsets(const Rect& capInsets) {
    Size size = getOriginalSize();
    // Insets without a positive area mean equal thirds: a 90 by 60 picture gets a centre cell at
    // (30, 20) measuring 30 by 20.
    m_capInsets = capInsets.size.width > 0 && capInsets.size.height > 0
                      ? capInsets
                      : Rect(size.width / 3, size.height / 3, size.width / 3, size.height / 3);
    buildPatches();
}

void Scale9Sprite::buildPatches() {
    const Rect& r = m_frame->rect();
    const Size size = r.size;
    // Four cut lines bound three columns, here 0, 30, 60 and 90 for a width of 90 cut into thirds.
    const float xs[4] = {0, m_capInsets.minX(), m_capInsets.maxX(), size.width};
    const float ys[4] = {0, m_capInsets.minY(), m_capInsets.maxY(), size.height};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // For a rotated 90 by 60 frame cut into thirds, row 0 starts 60 - 20 = 40 along sheet
            // x and row 2 starts at 0; w and h stay in picture terms.
            float w = xs[col + 1] - xs[col], h = ys[row + 1] - ys[row];
            // A rotated frame holds the picture turned clockwise: picture y runs along sheet x, backwards.
            Rect sheet = m_frame->isRotated() ? Rect(r.minX() + size.height - ys[row + 1], r.minY() + xs[col], w, h)
                                              : Rect(r.minX() + xs[col], r.minY() + ys[row], w, h);
            auto& patch = m_patches[std::size_t(row * 3 + col)];
            // Insets that touch an edge leave empty cells, which stay null and are skipped by
            // draw.
            patch = w > 0 && h > 0 ? Sprite::createWithTexture(m_frame->texture(), sheet) : nullptr;
            if (patch) patch->setTextureRect(sheet, m_frame->isRotated());
        }
    }
}

void Scale9Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const Size original = getOriginalSize(), target = getContentSize();
    float left = m_capInsets.minX(), right = original.width - m_capInsets.maxX();
    float top = m_capInsets.minY(), bottom = original.height - m_capInsets.maxY();
    // Caps shrink when the preferred size is smaller than the two of them.
    float fx = left + right > target.width ? target.width / (left + right) : 1;
    float fy = top + bottom > target.height ? target.height / (top + bottom) : 1;
    // Caps of 30 and 30 in a width of 100 leave 40 for the middle. In a width of 40, fx is 2/3,
    // giving 20, 0 and 20; max absorbs a slightly negative rounding result.
    const float widths[3] = {left * fx, std::max(0.f, target.width - (left + right) * fx), right * fx};
    const float heights[3] = {top * fy, std::max(0.f, target.height - (top + bottom) * fy), bottom * fy};
    const Color3B color = getDisplayedColor();
    const uint8_t opacity = getDisplayedOpacity();
    // Row 0 is the top of the picture but y points up, so rows are placed downwards from the top
    // edge.
    float y = target.height;
    for (int row = 0; row < 3; ++row) {
        y -= heights[row];
        float x = 0;
        for (int col = 0; col < 3; ++col) {
            Sprite* patch = m_patches[std::size_t(row * 3 + col)].get();
            if (patch && widths[col] > 0 && heights[row] > 0) {
                const Size s = patch->getContentSize();
                // The scale stretches the patch from its own size to the cell; s is not zero,
                // since patches exist only for cells with area.
                AffineTransform place{widths[col] / s.width, 0, 0, heights[row] / s.height, x, y};
                // Colour and opacity must be set before buildQuad writes the vertices.
                patch->setColor(color);
                patch->setOpacity(opacity);
                Vertex quad[4];
                patch->buildQuad(quad, nodeToWorld * place);
                renderer.drawQuad(m_frame->texture()->name(), quad, BlendFunc::premultiplied());
            }
            x += widths[col];
        }
    }
}

}  // namespace engine
