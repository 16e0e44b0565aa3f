/*
 * Builds test pictures in memory and writes sprite sheets as a plist and PNG pair. writeSheet
 * spells out the plist by hand from the frames, then has pngBytes make the sheet's picture.
 */
#include "support/TestPictures.h"

#include "engine/Image.h"

#include <cstdio>

namespace testsupport {

std::string pngBytes(int width, int height, engine::Color4B fill) {
    std::vector<uint8_t> rgba;
    rgba.reserve(std::size_t(width) * height * 4);
    for (int i = 0; i < width * height; ++i) rgba.insert(rgba.end(), {fill.r, fill.g, fill.b, fill.a});
    engine::Image image;
    image.initWithRawData(rgba.data(), width, height, false);
    std::vector<uint8_t> png = image.encodePng();
    return {png.begin(), png.end()};
}

void writeSheet(const TempDir& folder, const std::string& name, int width, int height,
                const std::vector<SheetFrame>& frames) {
    auto pair = [](float a, float b) {
        char text[64];
        std::snprintf(text, sizeof text, "{%g,%g}", a, b);
        return std::string(text);
    };
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>";
    for (const SheetFrame& f : frames) {
        // A width of 0 means the frame was not trimmed: a 20 x 10 rect then gets the source size
        // {20,10}.
        engine::Size source = f.sourceSize.width > 0 ? f.sourceSize : f.rect.size;
        // A rect at 4,8 sized 20 x 10 is written as {{4,8},{20,10}}.
        xml += "<key>" + f.name + "</key><dict><key>frame</key><string>{" + pair(f.rect.minX(), f.rect.minY()) + "," +
               pair(f.rect.size.width, f.rect.size.height) + "}</string><key>offset</key><string>" +
               pair(f.offset.x, f.offset.y) + "</string><key>rotated</key>" + (f.rotated ? "<true/>" : "<false/>") +
               "<key>sourceSize</key><string>" + pair(source.width, source.height) + "</string></dict>";
    }
    // The texture name drops the folder: "ui/icons" gives "icons.png". Without a slash, rfind's
    // npos plus 1 wraps to 0 and the whole name stays.
    xml += "</dict><key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key><string>" +
           name.substr(name.rfind('/') + 1) + ".png</string></dict></dict></plist>";
    folder.write(name + ".plist", xml);
    folder.write(name + ".png", pngBytes(width, height));
}

}  // namespace testsupport
