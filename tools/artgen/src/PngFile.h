// PNG files through libpng: RGBA8 out (no time or text chunks, so equal pictures give equal bytes),
// RGBA8 in (any colour type, expanded).
#pragma once

#include "Canvas.h"

#include <optional>
#include <string>

namespace artgen {

// Opaque pictures are written as RGB (no alpha channel). Throws std::runtime_error on I/O failure.
void writePng(const Canvas& canvas, const std::string& path, bool opaque = false);

// Nullopt when the file is missing or not a PNG.
std::optional<Canvas> readPng(const std::string& path);

}  // namespace artgen
