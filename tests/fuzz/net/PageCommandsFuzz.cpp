// libFuzzer target for the web page's commands to the game ("command=arg=arg..."): any text.
// A refused text changes nothing; an accepted one only ever adds to the player's silver, gold
// and supply crates, never more than one command's worth, and never takes any away.
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "net/HostEntry.h"
#include "vo/ConfigData.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

struct Holdings {
    int64_t silver, gold, endless, rush;
};

Holdings holdings() {
    const ConfigData* profile = ConfigData::GetInstance();
    return {profile->getSilver(), profile->getGold(), profile->GetSupplyNum_Endless(), profile->getSupplyCrate()};
}

// A command grants at most kMaxPageNumber of each.
bool grew(int64_t before, int64_t after, bool accepted) {
    if (!accepted) return before == after;
    return after >= before && after - before <= HostEntry::kMaxPageNumber;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setMinimumLevel(static_cast<engine::LogLevel>(static_cast<int>(engine::LogLevel::Error) + 1));
    // Every accepted grant saves the profile.
    std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-page-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    engine::FileUtils::getInstance().setWritablePath(pattern + "/");
    ConfigData::GetInstance()->InitConfig();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const Holdings before = holdings();
    const bool accepted = HostEntry::receivePageParam(text);
    if (size > HostEntry::kMaxPageText && accepted) std::abort();
    const Holdings after = holdings();
    if (!grew(before.silver, after.silver, accepted) || !grew(before.gold, after.gold, accepted) ||
        !grew(before.endless, after.endless, accepted) || !grew(before.rush, after.rush, accepted))
        std::abort();
    engine::AutoreleasePool::drain();
    return 0;
}
