// Arbitrary bytes as a property list and as a sprite sheet: each parse ends, whatever the
// nesting, without reading past the text.
#include "engine/Log.h"
#include "engine/Plist.h"
#include "engine/SpriteSheet.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::setMinimumLevel(static_cast<engine::LogLevel>(static_cast<int>(engine::LogLevel::Error) + 1));
        return true;
    }();
    (void)quiet;
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    if (auto value = engine::PlistValue::parse(xml, "fuzz.plist")) {
        // Walk what came out, as readers do.
        (void)(*value)["frames"]["a.png"]["frame"].string();
        (void)(*value)["metadata"]["format"].number();
    }
    (void)engine::SpriteSheet::parse(xml, "fuzz.plist");
    return 0;
}
