// Feeds arbitrary bytes to every table class as a table file. Each load must end without reading
// past the data, whatever the counts and cuts inside it.
#include "engine/Log.h"
#include "krDataInfo/CKrAppStoreProductData.h"
#include "krDataInfo/CKrBattleAndLevelData.h"
#include "krDataInfo/CKrCharacterData.h"
#include "krDataInfo/CKrEndlessData.h"
#include "krDataInfo/CKrEventData.h"
#include "krDataInfo/CKrFarAttackData.h"
#include "krDataInfo/CKrHonorTipsData.h"
#include "krDataInfo/CKrItemData.h"
#include "krDataInfo/CKrLevelUpData.h"
#include "krDataInfo/CKrSoundData.h"
#include "krDataInfo/CKrTeachingMsgData.h"
#include "krDataInfo/CKrTextureData.h"
#include "krDataInfo/CKrUpCharacterData.h"
#include "krDataInfo/CKrUpSkillData.h"
#include "krDataInfo/KrLevelStoryData.h"
#include "krDataInfo/KrStoryData.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

template <class Table>
void load(const std::vector<std::uint8_t>& bytes) {
    Table table;
    table.LoadFromMemory(bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Broken inputs log on every load; a level above Error keeps the run fast and its output short.
    static const bool quiet = [] {
        engine::Log::setMinimumLevel(static_cast<engine::LogLevel>(static_cast<int>(engine::LogLevel::Error) + 1));
        return true;
    }();
    (void)quiet;
    // Most inputs should reach the rows: give every one a valid header as well as the raw form.
    std::vector<std::uint8_t> raw(data, data + size);
    std::vector<std::uint8_t> headed = {'K', 'R', 'D', 1, 0, 0, 0, 0, 0, 0, 0};
    headed.insert(headed.end(), data, data + size);
    for (const auto* bytes : {&raw, &headed}) {
        load<CKrCharacterData>(*bytes);
        load<CKrEventData>(*bytes);
        load<CKrItemData>(*bytes);
        load<CKrSoundData>(*bytes);
        load<CKrTeachingMsgData>(*bytes);
        load<CKrTextureData>(*bytes);
        load<CKrHonorTipsData>(*bytes);
        load<CKrLevelUpData>(*bytes);
        load<CKrUpCharacterData>(*bytes);
        load<CKrUpSkillData>(*bytes);
        load<CKrFarAttackData>(*bytes);
        load<CKrEndlessData>(*bytes);
        load<KrStoryData>(*bytes);
        load<KrLevelStoryData>(*bytes);
        load<CKrBattleAndLevelData>(*bytes);
        load<CKrAppStoreProductData>(*bytes);
    }
    return 0;
}
