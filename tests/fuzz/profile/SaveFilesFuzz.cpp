// libFuzzer target for the save-file decoders: any bytes, read as a profile file, the endless
// snapshot or the account file, must load without a fault, and a profile loaded once must
// save and load again to the same record (every repair happens on the first load).
#include "app/CSingleton.h"
#include "app/GameSettings.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "krDataInfo/CAllInfoData.h"
#include "model/GameModel.h"
#include "vo/ConfigData.h"
#include "vo/CurAccount.h"
#include "vo/EncipheredFile.h"
#include "vo/EndlessData.h"
#include "vo/SaveRecords.h"

#include <cstdint>
#include <cstdlib>

namespace {

SaveKey key(Setting setting) { return EncipheredFile::KeyFromText(GameSettings::get(setting)); }

ByteRecord decode(const uint8_t* data, std::size_t size, std::size_t fileSize, std::size_t recordSize,
                  Setting setting) {
    return EncipheredFile::Decode(data, size, fileSize, recordSize, key(setting));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    // With the content pack the upgrade entries go through the level-up table; without it they are kept raw.
    const char* resources = std::getenv("KORVATH_RESOURCES");
    engine::FileUtils::getInstance().setResourceRoot(resources ? resources : KORVATH_RESOURCES_DIR);
    CSingleton<CAllInfoData>::instance()->Load();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte picks the decoder; the rest is that decoder's plain record, or, for the
    // last choice, a whole enciphered profile file.
    const uint8_t choice = data[0] % 5;
    ++data;
    --size;
    switch (choice) {
    case 0:
    case 4: {
        ConfigData profile;
        profile.ApplyMainRecord(choice == 0 ? ByteRecord(data, size, SaveRecords::Main::kSize)
                                            : decode(data, size, SaveRecords::kProfileFileSize,
                                                     SaveRecords::Main::kSize, Setting::ProfileKey));
        const ByteRecord saved = profile.BuildMainRecord();
        ConfigData reloaded;
        reloaded.ApplyMainRecord(saved);
        if (reloaded.BuildMainRecord().bytes() != saved.bytes()) std::abort();
        GameModel::GetInstance()->ClearSoliderAndSkillSelItem();
        break;
    }
    case 1: {
        ConfigData profile;
        profile.ApplySecondRecord(ByteRecord(data, size, SaveRecords::Second::kSize));
        profile.ApplyThirdRecord(ByteRecord(data, size, SaveRecords::Third::kSize));
        if (profile.getReviveFreeCount() < 0 || profile.getShareCount() < 0) std::abort();
        break;
    }
    case 2: {
        EndlessData snapshot;
        snapshot.ApplyRecord(ByteRecord(data, size, 2836));
        if (snapshot.GetMapEnemyList().size() > 50 || snapshot.GetMapSoldierList().size() > 50) std::abort();
        snapshot.BuildRecord();
        break;
    }
    default: {
        CurAccount account;
        account.ApplyRecord(ByteRecord(data, size, 81));
        if (account.GetCurAccount().size() > 39 || account.GetCurPwd().size() > 39) std::abort();
        account.BuildRecord();
        break;
    }
    }
    return 0;
}
