// libFuzzer target for patch archives: any bytes as a ZIP file go through the unpacker, which must
// not fault, must never write outside its folder and must stay under a small size cap.
#include "engine/Log.h"
#include "krPatch/myunzip.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr uint64_t kCap = 1 << 20;
fs::path s_base;

uint64_t bytesBelow(const fs::path& root) {
    uint64_t total = 0;
    std::error_code ec;
    for (const auto& item : fs::recursive_directory_iterator(root, ec))
        if (item.is_regular_file(ec)) total += item.file_size(ec);
    return total;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    char folder[] = "/tmp/fuzz_patch_archive_XXXXXX";
    if (!mkdtemp(folder)) std::abort();
    s_base = folder;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const fs::path archive = s_base / "input.zip";
    const fs::path root = s_base / "out" / "writable";
    std::error_code ec;
    fs::remove_all(s_base / "out", ec);
    fs::create_directories(root);
    std::FILE* file = std::fopen(archive.c_str(), "wb");
    if (!file) std::abort();
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    myunzip unzip(root.string(), kCap);
    unzip.unZIPFile(archive.string());
    // Nothing beside the folder, nothing beside the input in the base, and no more than the cap.
    for (const auto& item : fs::directory_iterator(s_base / "out"))
        if (item.path() != root) std::abort();
    for (const auto& item : fs::directory_iterator(s_base))
        if (item.path() != archive && item.path() != s_base / "out") std::abort();
    if (bytesBelow(root) > kCap) std::abort();
    return 0;
}
