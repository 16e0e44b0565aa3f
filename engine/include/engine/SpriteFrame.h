// A named region of a texture: where the trimmed image sits (in texture pixels), whether the
// sheet stores it turned 90° clockwise, and the untrimmed size with the trim's offset.
#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Texture2D.h"

namespace engine {

class SpriteFrame : public Ref {
public:
    // `rect` has the frame's upright size; a rotated frame covers rect.height x rect.width of the sheet.
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, bool rotated = false, Vec2 offset = {},
                               Size originalSize = {});
    bool init(Texture2D* texture, const Rect& rect, bool rotated, Vec2 offset, Size originalSize);

    Texture2D* texture() const { return m_texture.get(); }
    const Rect& rect() const { return m_rect; }
    bool isRotated() const { return m_rotated; }
    // Centre of the trimmed image relative to the untrimmed centre, y up.
    Vec2 offset() const { return m_offset; }
    Size originalSize() const { return m_originalSize; }

private:
    RefPtr<Texture2D> m_texture;
    Rect m_rect;
    bool m_rotated = false;
    Vec2 m_offset;
    Size m_originalSize;
};

}  // namespace engine
