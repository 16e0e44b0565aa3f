// Asset names of the tables against the art manifest (content/art/manifest.json): every sheet,
// animation, sound file and icon a table names must be one that artgen builds, with the frame
// count and anchor the table gives.
#pragma once

#include "Diagnostics.h"
#include "Pack.h"

#include <json/value.h>

namespace krdpack {

void checkManifest(const Pack& pack, const Json::Value& manifest, Diagnostics& diagnostics);

}  // namespace krdpack
