// libFuzzer target for the list files: any bytes as the store list and as the activity list.
#include "app/GameConfig.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "net/JLoader.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    JLoader::GetInstance()->parseXml(GameConfig::EXCHANGE_XML_ON_LOAD, body);
    JLoader::GetInstance()->parseXml(GameConfig::ACTIVITY_CACHE, body);
    // The frame's drain, as the game runs it after every reply.
    engine::AutoreleasePool::drain();
    return 0;
}
