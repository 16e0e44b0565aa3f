// libFuzzer target for patch lists: any bytes as "patch.lst" must read without a fault, every
// line the readers hand out must be bounded and hold no line feed, and the two readers must agree.
#include "engine/Log.h"
#include "krPatch/PatchFiles.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {
std::string s_path;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    char folder[] = "/tmp/fuzz_patch_list_XXXXXX";
    if (!mkdtemp(folder)) std::abort();
    s_path = std::string(folder) + "/patch.lst";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(s_path.c_str(), "wb");
    if (!file) std::abort();
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    const auto lines = needPatchFiles(s_path, 0);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.size() > kMaxPatchLineBytes || line.find('\n') != std::string::npos) std::abort();
        if (nextNeedPatchFileInfo(s_path, static_cast<int>(i)) != line) std::abort();
        std::string name, md5;
        int bytes = 0;
        if (SplitPatchInfo(line, name, bytes, md5) && name.size() + md5.size() >= line.size()) std::abort();
    }
    if (!nextNeedPatchFileInfo(s_path, static_cast<int>(lines.size())).empty()) std::abort();
    std::string name, md5;
    int bytes = 0;
    ReadPatchInfo(s_path, name, bytes, md5);
    return 0;
}
