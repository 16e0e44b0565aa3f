/*
 * Turns the XML of a sprite sheet plist into a list of frame records and a texture file name.
 * parse() checks the frames dictionary and the format number, then recordFor() reads each frame by
 * the keys of that format, with small helpers pulling numbers out of strings such as
 * "{{2,3},{40,50}}". A bad sheet gives no result at all, while a frame without area is dropped
 * alone.
 */
#include "engine/SpriteSheet.h"

#include "engine/Log.h"
#include "engine/Plist.h"

#include <cstdlib>

namespace engine {

namespace {
// Numbers of "{{x,y},{w,h}}", "{x,y}" and the like, in order.
std::vector<float> numbersIn(const std::string& text) {
    // Scans for a character that can begin a number and lets strtof find where it ends, so braces,
    // commas and spaces need no parsing: "{{2,3},{40,50}}" gives 2, 3, 40, 50.
    std::vector<float> out;
    const char* p = text.c_str();
    while (*p) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            float value = std::strtof(p, &end);
            // A lone sign or dot is no number and strtof does not advance; without this step the
            // loop would never end.
            if (end == p) { ++p; continue; }
            out.push_back(value);
            p = end;
        } else {
            ++p;
        }
    }
    return out;
}

Rect rectFrom(const PlistValue& v) {
    auto n = numbersIn(v.string());
    // Extra numbers are ignored, and fewer than four give a default rectangle instead of a partly
    // filled one.
    return n.size() >= 4 ? Rect(n[0], n[1], n[2], n[3]) : Rect();
}
Vec2 pointFrom(const PlistValue& v) {
    auto n = numbersIn(v.string());
    return n.size() >= 2 ? Vec2(n[0], n[1]) : Vec2();
}
Size sizeFrom(const PlistValue& v) {
    auto n = numbersIn(v.string());
    return n.size() >= 2 ? Size(n[0], n[1]) : Size();
}

// Brings the format-dependent keys into one record, so later code need not know the format.
// parse() lets through 0 to 3, which makes the default branch format 3.
SpriteFrameRecord recordFor(const std::string& name, const PlistValue& f, int format) {
    SpriteFrameRecord r{name};
    switch (format) {
        case 0:
            r.rect = Rect(float(f["x"].number()), float(f["y"].number()), float(f["width"].number()),
                          float(f["height"].number()));
            r.offset = Vec2(float(f["offsetX"].number()), float(f["offsetY"].number()));
            // The sign is dropped, so an original width of -64 counts as 64.
            r.originalSize = Size(std::abs(float(f["originalWidth"].number())), std::abs(float(f["originalHeight"].number())));
            break;
        case 1:
        case 2:
            r.rect = rectFrom(f["frame"]);
            // Format 1 ignores a "rotated" key even when the frame has one.
            r.rotated = format == 2 && f["rotated"].boolean();
            r.offset = pointFrom(f["offset"]);
            r.originalSize = sizeFrom(f["sourceSize"]);
            break;
        default: {
            Size size = sizeFrom(f["spriteSize"]);
            Rect textureRect = rectFrom(f["textureRect"]);
            // The position comes from textureRect, but a spriteSize with positive width overrides
            // its size: {{10,20},{64,32}} with {60,30} gives 60x30 at 10,20.
            r.rect = Rect(textureRect.origin, size.width > 0 ? size : textureRect.size);
            r.rotated = f["textureRotated"].boolean();
            r.offset = pointFrom(f["spriteOffset"]);
            r.originalSize = sizeFrom(f["spriteSourceSize"]);
        }
    }
    if (r.originalSize.width <= 0 || r.originalSize.height <= 0) r.originalSize = r.rect.size;
    return r;
}
}  // namespace

std::optional<SpriteSheet> SpriteSheet::parse(std::string_view xml, std::string_view what) {
    std::optional<PlistValue> root = PlistValue::parse(xml, what);
    if (!root) return std::nullopt;
    // This points into root, which therefore has to outlive the loop over the frames.
    const PlistValue::Dict* frames = (*root)["frames"].dict();
    if (!frames) {
        Log::warn("SpriteSheet: %.*s has no frames dictionary", int(what.size()), what.data());
        return std::nullopt;
    }
    const PlistValue& metadata = (*root)["metadata"];
    int format = int(metadata["format"].number());
    if (format < 0 || format > 3) {
        Log::warn("SpriteSheet: %.*s has unsupported format %d", int(what.size()), what.data(), format);
        return std::nullopt;
    }
    SpriteSheet sheet;
    sheet.textureFileName = metadata["realTextureFileName"].string();
    // The real name wins when both are given. If both are empty the field stays empty, and
    // SpriteFrameCache then derives the name from the plist.
    if (sheet.textureFileName.empty()) sheet.textureFileName = metadata["textureFileName"].string();
    for (const auto& [name, frame] : *frames) {
        SpriteFrameRecord record = recordFor(name, frame, format);
        if (record.rect.size.width <= 0 || record.rect.size.height <= 0) {
            Log::warn("SpriteSheet: %.*s: frame %s has no area", int(what.size()), what.data(), name.c_str());
            continue;
        }
        sheet.frames.push_back(std::move(record));
    }
    return sheet;
}

}  // namespace engine
