/*
 * Generates the showcase's sprite sheet: it paints coloured rectangles into a pixel buffer, saves
 * that as a PNG and writes a plist naming the frames. kCells supplies the plist's rectangles,
 * while the fill calls in writeShowcaseSheet repeat the same coordinates for the pixels. A change
 * to one needs the same change to the other, or a frame would cut out the wrong pixels.
 */
#include "showcase/ShowcaseSheet.h"

#include "engine/FileUtils.h"
#include "engine/Geometry.h"
#include "engine/Image.h"

#include <filesystem>
#include <vector>

namespace showcase {

namespace {
constexpr int kWidth = 256, kHeight = 128;

// One frame's rectangle as it lies in the sheet; for a rotated frame, width and height are those
// of the turned picture.
struct Cell {
    const char* name;
    int x, y, w, h;  // sheet pixels as stored
    bool rotated;
};

constexpr Cell kCells[] = {
    {"red.png", 0, 0, 48, 48, false},
    {"green.png", 48, 0, 48, 48, false},
    {"two_tone.png", 96, 0, 24, 48, true},  // upright 48 x 24
    {"bar.png", 0, 48, 200, 20, false},
    {"button_normal.png", 0, 68, 120, 40, false},
    {"button_selected.png", 120, 68, 120, 40, false},
};

// Does no bounds check, so the rectangle must lie inside the kWidth x kHeight buffer.
void fill(std::vector<uint8_t>& rgba, int x0, int y0, int w, int h, engine::Color4B c) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            // Four bytes per pixel, row by row: x 48, y 0 starts at byte 192, and each further row
            // adds 1024.
            uint8_t* p = rgba.data() + (std::size_t(y) * kWidth + x) * 4;
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
}

std::string framesXml() {
    std::string xml;
    for (const Cell& c : kCells) {
        // The plist gives the upright size even for a turned frame. "two_tone.png" is stored as 24
        // x 48 and is written as {48,24} with rotated set to true.
        int w = c.rotated ? c.h : c.w, h = c.rotated ? c.w : c.h;
        std::string size = "{" + std::to_string(w) + "," + std::to_string(h) + "}";
        xml += "<key>" + std::string(c.name) + "</key><dict><key>frame</key><string>{{" + std::to_string(c.x) + "," +
               std::to_string(c.y) + "}," + size + "}</string><key>offset</key><string>{0,0}</string><key>rotated</key>" +
               (c.rotated ? "<true/>" : "<false/>") + "<key>sourceSize</key><string>" + size + "</string></dict>";
    }
    return xml;
}
}  // namespace

// The folder is joined to the file names as it stands, so it must end with a separator.
std::string writeShowcaseSheet(const std::string& folder) {
    std::error_code ec;
    // The error is not looked at here: if the folder is missing, saving the image fails and the
    // function returns "".
    std::filesystem::create_directories(folder, ec);
    // Starts fully transparent, so pixels outside the painted cells stay invisible.
    std::vector<uint8_t> rgba(std::size_t(kWidth) * kHeight * 4, 0);
    fill(rgba, 0, 0, 48, 48, {255, 0, 0, 255});
    fill(rgba, 48, 0, 48, 48, {0, 255, 0, 255});
    // Turned clockwise, the upright top (yellow) lies on the right of the stored cell.
    fill(rgba, 96, 0, 12, 48, {0, 0, 255, 255});
    fill(rgba, 108, 0, 12, 48, {255, 255, 0, 255});
    fill(rgba, 0, 48, 200, 20, {80, 220, 120, 255});
    fill(rgba, 0, 68, 120, 40, {40, 90, 230, 255});
    fill(rgba, 120, 68, 120, 40, {250, 150, 30, 255});
    engine::Image sheet;
    if (!sheet.initWithRawData(rgba.data(), kWidth, kHeight, false) || !sheet.saveToFile(folder + "sheet.png"))
        return {};
    std::string plist = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>" +
                        framesXml() +
                        "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
                        "<key>textureFileName</key><string>sheet.png</string></dict></dict></plist>\n";
    std::string path = folder + "sheet.plist";
    // Written after the image, so the plist is not written when saving the picture it names has
    // failed.
    if (!engine::FileUtils::writeFileAtomically(path, plist.data(), plist.size())) return {};
    return path;
}

}  // namespace showcase
