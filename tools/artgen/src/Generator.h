// Writes every manifest entry below a resource root: pictures, sheets (plist + png), sound
// effects (WAV) and music (MP3). Entries are independent, so they are painted on worker threads;
// the output does not depend on the thread count.
#pragma once

#include "Manifest.h"
#include "SheetWriter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace artgen {

class TextPainter;

struct GenerateReport {
    int files = 0;
    uintmax_t bytes = 0;
};

// `root` is the resource folder (created when missing). Throws on the first failing entry.
GenerateReport generate(const Manifest& manifest, const std::string& root, int jobs);

// The frames of a sheet, in plist order: each animation's "<name>%.4d", then the glyphs.
std::vector<NamedFrame> sheetFrames(const Sheet& sheet, TextPainter& text);

// Every file the manifest produces, relative to the root, in manifest order.
std::vector<std::string> outputFiles(const Manifest& manifest);

}  // namespace artgen
