// Small PNG pictures and sprite sheets written into a test's resource folder.
#pragma once

#include "support/TempDir.h"

#include "engine/Geometry.h"

#include <string>
#include <vector>

namespace testsupport {

// PNG bytes of a picture filled with one colour (straight alpha).
std::string pngBytes(int width, int height, engine::Color4B fill = {255, 255, 255, 255});

struct SheetFrame {
    std::string name;
    engine::Rect rect;  // sheet pixels, upright size
    bool rotated = false;
    engine::Vec2 offset;
    engine::Size sourceSize;  // empty = the rect's size
};

// Writes <name>.plist (format 2) and <name>.png (width x height, white) under the folder.
void writeSheet(const TempDir& folder, const std::string& name, int width, int height,
                const std::vector<SheetFrame>& frames);

}  // namespace testsupport
