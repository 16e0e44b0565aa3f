// Turns a font definition into its layout and, when pixels are wanted, a white premultiplied
// image of the text box (the label's colour tints it when drawn).
#pragma once

#include "engine/FontDefinition.h"
#include "engine/Image.h"
#include "engine/TextLayout.h"

namespace engine {

struct RasterizedText {
    TextLayout layout;
    RefPtr<Image> image;  // null without pixels or for an empty box
};

// Fixed metrics and no image when `withPixels` is false.
RasterizedText rasterizeText(const FontDefinition& definition, bool withPixels);

}  // namespace engine
