// Arbitrary bytes as UserDefault.xml: the store loads or sets the file aside, reads keys, and
// writes back a file it can read.
#include "engine/Log.h"
#include "engine/UserDefault.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string folder = [] {
        engine::Log::setMinimumLevel(static_cast<engine::LogLevel>(static_cast<int>(engine::LogLevel::Error) + 1));
        std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-userdefault-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        return pattern + "/";
    }();
    const std::string path = folder + engine::UserDefault::kFileName;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::UserDefault store(path);
    (void)store.getBoolForKey("music");
    (void)store.getIntegerForKey("level");
    (void)store.getFloatForKey("volume");
    (void)store.getStringForKey("name");
    // Whatever was loaded is written back with one more key: the file must read back.
    store.setStringForKey("fuzzed", "<&\"第一关\">");
    if (!store.flush()) std::abort();
    if (engine::UserDefault(path).getStringForKey("fuzzed") != "<&\"第一关\">") std::abort();
    return 0;
}
