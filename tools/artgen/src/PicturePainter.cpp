// Routes a picture to the painter of its look.
#include "PicturePainter.h"

#include <stdexcept>

namespace artgen {

Canvas paintPicture(const Picture& picture, TextPainter& text) {
    const std::string& look = picture.look;
    if (look == "portrait" || look == "building" || look == "comic") return paintIllustration(picture, text);
    if (look.starts_with("map_") || look == "town_map") return paintLandscape(picture, text);
    return paintInterface(picture, text);
}

}  // namespace artgen
