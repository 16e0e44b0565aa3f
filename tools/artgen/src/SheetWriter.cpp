// Frame packing and plist output.
#include "SheetWriter.h"

#include "PngFile.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace artgen {

namespace {

// Combines named frames into one texture and describes their places in a plist. writeSheet
// computes the layout once and uses it both to copy the pixels and to write the text, so the two
// agree. Rectangles and frames are matched by index alone, which means the frame list must not be
// reordered between packing and output. The picture is written first, and if that throws, the
// plist is not touched.
constexpr int kGap = 2;

// Quotes are left alone, so the result suits element text but not attribute values.
std::string escapeXml(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string fileName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// With a width limit of 100, three 40 by 30 frames land at (0,0), (42,0) and (0,32), giving a
// sheet of 82 by 62. An empty list gives 0 by 0.
SheetLayout packFrames(const std::vector<NamedFrame>& frames, int maxWidth) {
    SheetLayout layout;
    int x = 0, y = 0, rowHeight = 0;
    for (const NamedFrame& f : frames) {
        const int w = f.picture.width(), h = f.picture.height();
        // The test for x > 0 lets a frame wider than the limit start a row of its own without
        // leaving an empty row before it; the sheet then grows past the limit.
        if (x > 0 && x + w > maxWidth) {
            x = 0;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        layout.rects.push_back({x, y, w, h});
        // The size is taken before the gap is added, so no gap is left at the right or bottom
        // edge.
        layout.width = std::max(layout.width, x + w);
        layout.height = std::max(layout.height, y + h);
        rowHeight = std::max(rowHeight, h);
        x += w + kGap;
    }
    return layout;
}

std::string sheetPlist(const std::vector<NamedFrame>& frames, const SheetLayout& layout, const std::string& textureFileName) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n  <key>frames</key>\n  <dict>\n";
    for (size_t i = 0; i < frames.size(); ++i) {
        const FrameRect& r = layout.rects[i];
        // Frames are stored whole and upright, so the offset is zero and the source size equals
        // the packed size.
        out << "    <key>" << escapeXml(frames[i].name) << "</key>\n    <dict>\n"
            << "      <key>frame</key><string>{{" << r.x << ',' << r.y << "},{" << r.width << ',' << r.height << "}}</string>\n"
            << "      <key>offset</key><string>{0,0}</string>\n"
            << "      <key>rotated</key><false/>\n"
            << "      <key>sourceColorRect</key><string>{{0,0},{" << r.width << ',' << r.height << "}}</string>\n"
            << "      <key>sourceSize</key><string>{" << r.width << ',' << r.height << "}</string>\n"
            << "    </dict>\n";
    }
    out << "  </dict>\n  <key>metadata</key>\n  <dict>\n"
        << "    <key>format</key><integer>2</integer>\n"
        << "    <key>textureFileName</key><string>" << escapeXml(textureFileName) << "</string>\n"
        << "    <key>size</key><string>{" << layout.width << ',' << layout.height << "}</string>\n"
        << "  </dict>\n</dict>\n</plist>\n";
    return out.str();
}

// The root is joined to the base as it stands, so it has to end with a slash.
void writeSheet(const std::vector<NamedFrame>& frames, const std::string& root, const std::string& base) {
    const SheetLayout layout = packFrames(frames);
    Canvas sheet(layout.width, layout.height);
    for (size_t i = 0; i < frames.size(); ++i) sheet.copyFrom(frames[i].picture, layout.rects[i].x, layout.rects[i].y);
    const std::string png = base + ".png";
    writePng(sheet, root + png);
    std::ofstream plist(root + base + ".plist", std::ios::binary);
    // The texture is named without its folder, since both files lie side by side: "a/b.png"
    // becomes "b.png". A plist that could not be opened also shows up in the check below, because
    // a failed stream ignores output.
    plist << sheetPlist(frames, layout, fileName(png));
    if (!plist) throw std::runtime_error("cannot write " + root + base + ".plist");
}

}  // namespace artgen
