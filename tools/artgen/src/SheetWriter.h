// Sprite sheets: frames packed into one picture plus the plist (format 2) the engine's sprite-frame
// cache reads: frame, offset, rotated, sourceColorRect and sourceSize per frame name.
#pragma once

#include "Canvas.h"

#include <string>
#include <vector>

namespace artgen {

struct NamedFrame {
    std::string name;
    Canvas picture;
};

struct FrameRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// Shelf packing in the given order: left to right, a new row when the next frame would pass
// maxWidth. Frames keep a two-pixel gap so filtering never bleeds between them.
struct SheetLayout {
    int width = 0, height = 0;
    std::vector<FrameRect> rects;
};
SheetLayout packFrames(const std::vector<NamedFrame>& frames, int maxWidth = 2048);

// The plist text for frames laid out as given; textureFileName is the png's file name.
std::string sheetPlist(const std::vector<NamedFrame>& frames, const SheetLayout& layout, const std::string& textureFileName);

// Packs the frames and writes "<base>.png" and "<base>.plist" below the root.
void writeSheet(const std::vector<NamedFrame>& frames, const std::string& root, const std::string& base);

}  // namespace artgen
