// What a piece of rendered text is made of: the string, font, size, box and alignment.
#pragma once

#include "engine/Geometry.h"

#include <string>

namespace engine {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

struct FontDefinition {
    std::string text;          // UTF-8
    std::string fontName;      // a family name from the font table, or a .ttf resource
    float fontSize = 12;       // points = pixels
    Size dimensions;           // 0 width = no wrapping; 0 height = fit the text
    TextHAlignment hAlign = TextHAlignment::Left;
    TextVAlignment vAlign = TextVAlignment::Top;
};

}  // namespace engine
