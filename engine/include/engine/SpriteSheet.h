// The frames of a sprite-sheet plist (formats 0-3): names, rectangles, rotation, trim offsets
// and untrimmed sizes, plus the sheet's texture file named in its metadata.
#pragma once

#include "engine/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SpriteFrameRecord {
    std::string name;
    Rect rect;  // texture pixels, upright size
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
};

struct SpriteSheet {
    std::string textureFileName;  // "" when the metadata names none
    std::vector<SpriteFrameRecord> frames;

    // Null (and a log line) for a document that is not a sprite-sheet plist.
    static std::optional<SpriteSheet> parse(std::string_view xml, std::string_view what);
};

}  // namespace engine
