// The profile's lifecycle: new-profile values, the three save files, new game, reset and the
// rebuilding of the battle model's selection from the saved selection.
#include "vo/ConfigData.h"

#include "app/GameConfig.h"
#include "app/GameSettings.h"
#include "app/CSingleton.h"
#include "engine/Log.h"
#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/CKrLevelUpData.h"
#include "krDataInfo/CKrLevelUpInfo.h"
#include "krDataInfo/CKrLevels.h"
#include "krDataInfo/CKrUpCharacter.h"
#include "krDataInfo/CKrUpSkill.h"
#include "model/GameModel.h"
#include "net/CMyUtils.h"
#include "vo/AssertBox.h"
#include "vo/EncipheredFile.h"
#include "vo/SaveRecords.h"
#include "vo/SelectionEntries.h"
#include "vo/SkillIconVO.h"
#include "vo/SoldierIconVO.h"

#include <algorithm>

namespace {

// These values index m_paths and m_fileState, and are what GetFileState takes.
enum Record { MAIN = 0, SECOND = 1, THIRD = 2 };

// Derived again for each read and write. If the setting changes, files written under the old key
// no longer open and are set aside as damaged.
SaveKey profileKey() { return EncipheredFile::KeyFromText(GameSettings::get(Setting::ProfileKey)); }

CAllInfoData* catalogue() { return CSingleton<CAllInfoData>::instance(); }

// The level-up items in the table's own key order; empty when the table is missing.
std::vector<int> levelUpIds() {
    CKrLevelUpData* table = catalogue()->GetLevelUpData();
    if (!table || !table->getInfo()) return {};
    std::vector<int> ids;
    for (const auto& entry : *table->getInfo()) ids.push_back(entry.first);
    return ids;
}

// The level-1 row carries the honour at which an item unlocks.
const CKrLevels* firstRow(int id) { return catalogue()->GetLevelUp(id, 1); }

}  // namespace

ConfigData* ConfigData::GetInstance() {
    // Allocated and never deleted, so the profile stays usable while other statics are destroyed
    // at exit.
    static ConfigData* s_instance = new ConfigData();
    return s_instance;
}

ConfigData::ConfigData() {
    engine::Log::info("singleton ConfigData created");
    if (GameConfig::Debug) {
        m_uSilver = 5000000;
        m_uHonor = 5000;
        m_ucChapterOpen = 50;
    }
}

ConfigData::~ConfigData() = default;

// ---- Item classes and lists -----------------------------------------------------------------

int ConfigData::GetIDType(int id) {
    // Tested before the ranges, so the main player's id wins even if it lies inside one of them.
    // Otherwise the id alone decides: 1005 is a soldier, 3000 a fortification, and 2500 falls
    // between ranges and is ID_OTHER.
    if (id == GameConfig::MAIN_PLAYER_ID) return ID_SPECIAL_HERO;
    if (id >= 1000 && id <= 1999) return ID_SOLDIER;
    if (id >= 3000 && id <= 3999) return ID_FORTIFICATION;
    if (id >= 9000 && id <= 9999) return ID_HERO;
    if (id >= 10000 && id <= 10999) return ID_SKILL;
    return ID_OTHER;
}

std::vector<SBaseInfo>* ConfigData::ListForClass(int itemClass) {
    // Reuses the const overload's switch. Casting const away is valid because this object is not
    // const here.
    return const_cast<std::vector<SBaseInfo>*>(std::as_const(*this).ListForClass(itemClass));
}

const std::vector<SBaseInfo>* ConfigData::ListForClass(int itemClass) const {
    switch (itemClass) {
    case ID_SOLDIER: return &m_vBarrack;
    case ID_HERO:
    case ID_SPECIAL_HERO: return &m_vHero;
    case ID_SKILL: return &m_vSkill;
    case ID_FORTIFICATION: return &m_vFortification;
    default: return nullptr;
    }
}

// The pointer leads into the list itself, so adding to that list or sorting it makes the result
// stale. Use it at once and don't keep it.
const SBaseInfo* ConfigData::FindEntry(int id) const {
    const std::vector<SBaseInfo>* list = ListForClass(GetIDType(id));
    if (!list) return nullptr;
    auto it = std::find_if(list->begin(), list->end(), [id](const SBaseInfo& e) { return e.id == id; });
    return it == list->end() ? nullptr : &*it;
}

bool ConfigData::InBarrackVec(int id) const { return GetIDType(id) == ID_SOLDIER && FindEntry(id); }
bool ConfigData::InHeroVec(int id) const {
    int type = GetIDType(id);
    return (type == ID_HERO || type == ID_SPECIAL_HERO) && FindEntry(id);
}
bool ConfigData::InSkillVec(int id) const { return GetIDType(id) == ID_SKILL && FindEntry(id); }
bool ConfigData::InFortificationVec(int id) const { return GetIDType(id) == ID_FORTIFICATION && FindEntry(id); }

// The sort is stable: entries that SelfCmp ranks equal keep their present order.
void ConfigData::SortFourVecter() {
    for (auto* list : {&m_vBarrack, &m_vSkill, &m_vHero, &m_vFortification})
        std::stable_sort(list->begin(), list->end(), SelfCmp);
}

void ConfigData::printForVector() const {
    for (const auto* list : {&m_vBarrack, &m_vSkill, &m_vHero, &m_vFortification})
        for (const SBaseInfo& e : *list) engine::Log::debug("ID=%d,lv=%d,honor=%d", e.id, e.level, e.unlockHonor);
}

// InitConfig calls this after the loaded record is applied, so these values replace the player's
// own and the next SaveConfig writes them to the file.
void ConfigData::debug_InitData() {
    m_uSilver = 9990000;
    m_uHonor = 5000;
    m_iLevelRushID = 47;
    m_ucChapterOpen = 50;
}

void ConfigData::AddUnlockedID(int id) {
    if (std::find(m_vUnlockedIDs.begin(), m_vUnlockedIDs.end(), id) == m_vUnlockedIDs.end())
        m_vUnlockedIDs.push_back(id);
}

bool ConfigData::BackFillUpgradeEntries() {
    std::vector<int> ids = levelUpIds();
    for (int id : ids) {
        std::vector<SBaseInfo>* list = ListForClass(GetIDType(id));
        const CKrLevels* row = firstRow(id);
        // An id with no list, such as an ID_OTHER one, or with no level-1 row is passed over. An
        // id that already has an entry keeps its level, so repeated calls neither duplicate nor
        // downgrade anything.
        if (!list || !row || FindEntry(id)) continue;
        list->push_back({id, 1, row->m_iHonour});
    }
    // True means the table had items, even if no entry had to be added.
    return !ids.empty();
}

// ---- New game and reset ---------------------------------------------------------------------

void ConfigData::GameInit() {
    WarChaptersInit();
    FirstLevelLockInit();
}

void ConfigData::WarChaptersInit() {
    m_mapStars.clear();
    for (int level = 1; level <= static_cast<int>(SaveRecords::Main::kStarLevels); ++level) m_mapStars[level] = 0;
}

// Only adds unlocks and entries and never removes them, which is how a reset keeps what the player
// already had.
void ConfigData::FirstLevelLockInit() {
    m_bNewPlayer = true;
    m_strNickName.clear();
    for (int id : levelUpIds()) {
        const CKrLevels* row = firstRow(id);
        // A negative requirement is raised to 0 before the cast. Without that, -1 would become
        // 4294967295 and the item would stay locked instead of being free.
        if (row && m_uHonor >= static_cast<uint32_t>(std::max(row->m_iHonour, 0))) {
            engine::Log::info("解锁ID=%d ________in FirstLevelLockInit", id);
            AddUnlockedID(id);
        }
    }
    BackFillUpgradeEntries();
    // Back-filled entries are appended at the end, so the sort has to come after them.
    SortFourVecter();
}

void ConfigData::ClearConfigData() {
    m_uSilver = 200;
    m_uGold = 0;
    m_iReservedByte = 1;
    m_ucChapterOpen = 1;
    // Must be cleared before GameInit, which unlocks against the current honour. At 0 it adds only
    // items whose requirement is 0 or less.
    m_uHonor = 0;
    m_AwardGetSate = 0;
    m_ucLastNewWar = 0;
    m_bNewPlayer = true;
    m_iLevelRushID = 1;
    m_iSupplyCrates = 0;
    m_iRushBonusPoints = 0;
    m_vSelectIDs.clear();
    m_bThirdSkillSlot = false;
    GameInit();
    SaveConfig();
}

// ---- Selection ------------------------------------------------------------------------------

void ConfigData::InitSelectItem() {
    GameModel* model = GameModel::GetInstance();
    for (int id : m_vSelectIDs) {
        const int type = GetIDType(id);
        if (type == ID_SOLDIER || type == ID_HERO) {
            SoldierIconVO* entry = NewSoldierEntry(id, GetCurLevelByID(id));
            // One entry that cannot be built ends the whole rebuild: the ids before it are already
            // in the model, those after it are left out.
            if (!entry) return;
            model->addSoliderSelItem(entry);
        } else if (type == ID_SKILL) {
            SkillIconVO* entry = NewSkillEntry(id, GetCurLevelByID(id));
            if (!entry) return;
            model->addSkillSelItem(entry);
        } else if (!catalogue()->GetLevelUpDataInfo(id)) {
            // The other classes, such as the main player or a fortification, add nothing to the
            // model. One without level-up data also ends the rebuild.
            return;
        }
    }
}

void ConfigData::SaveSelectItem() {
    m_vSelectIDs.clear();
    GameModel* model = GameModel::GetInstance();
    // Soldiers are saved first, then skills, whatever order they were picked in. Heroes come back
    // through the soldier list, since InitSelectItem builds them as soldier entries too.
    for (engine::Array* list : {model->m_pSoldierSelItems.get(), model->m_pSkillSelItems.get()}) {
        for (engine::Ref* item : *list) {
            if (auto* soldier = dynamic_cast<SoldierIconVO*>(item))
                m_vSelectIDs.push_back(soldier->id);
            else if (auto* skill = dynamic_cast<SkillIconVO*>(item))
                m_vSelectIDs.push_back(skill->id);
        }
    }
    SaveConfig();
}

// ---- Save files -----------------------------------------------------------------------------

bool ConfigData::ReadSaveFile(int record, const char* number, std::size_t recordSize, ByteRecord& plain,
                              const char* function) {
    const auto index = static_cast<std::size_t>(record);
    // Stored before the read, whatever its outcome, because WriteSaveFile needs the path to create
    // a missing file.
    m_paths[index] = CMyUtils::Instance()->getFullPathFromWritablePathForGame(CMyUtils::md5hashfile(number));
    // Starts the caller's record as zeros at the size this file should have.
    plain = ByteRecord(recordSize);
    switch (EncipheredFile::Read(m_paths[index], SaveRecords::kProfileFileSize, profileKey(), plain)) {
    case EncipheredFile::Status::Loaded: m_fileState[index] = FileState::Loaded; return true;
    case EncipheredFile::Status::Missing: m_fileState[index] = FileState::Created; return false;
    case EncipheredFile::Status::SetAside:
        // The damaged file is kept under another name; this record starts afresh and is saved again.
        m_fileState[index] = FileState::SetAside;
        ShowAssertBox("Classes/vo/ConfigData", function, __LINE__);
        return false;
    case EncipheredFile::Status::Unreadable:
        // This state makes WriteSaveFile refuse the record for the rest of the run, unless a later
        // read changes it.
        m_fileState[index] = FileState::Unreadable;
        engine::Log::error("profile file %s exists but cannot be read: playing on defaults and not saving over it",
                           number);
        ShowAssertBox("Classes/vo/ConfigData", function, __LINE__);
        return false;
    }
    return false;
}

bool ConfigData::GetIsNewPlayer() const {
    // A player whose file cannot be read has an account in it: registering again would make a
    // second account whose uid this run could never save.
    return m_bNewPlayer && m_fileState[MAIN] != FileState::Unreadable;
}

bool ConfigData::WriteSaveFile(int record, const ByteRecord& plain, const char* function, int line) {
    const auto index = static_cast<std::size_t>(record);
    // Refused with a log line and no box, because ReadSaveFile already showed one when it set this
    // state.
    if (m_fileState[index] == FileState::Unreadable) {
        engine::Log::warn("%s: keeping the unreadable profile file as it is", function);
        return false;
    }
    // The path is empty until ReadSaveFile has run for this record, so a save before the load
    // fails with the box.
    if (m_paths[index].empty() ||
        !EncipheredFile::Write(m_paths[index], plain, SaveRecords::kProfileFileSize, profileKey())) {
        ShowAssertBox("Classes/vo/ConfigData", function, line);
        return false;
    }
    return true;
}

bool ConfigData::InitConfig() {
    engine::Log::info("InitConfig---");
    ByteRecord plain(SaveRecords::Main::kSize);
    if (!ReadSaveFile(MAIN, "qlt47", SaveRecords::Main::kSize, plain, "InitConfig")) {
        // New-game values are needed in all failing cases, but they are written only when the file
        // was missing or set aside. The false returned below therefore also covers an ordinary
        // first start.
        GameInit();
        if (m_fileState[MAIN] != FileState::Unreadable) SaveConfig();
        return false;
    }
    ApplyMainRecord(plain);
    if (GameConfig::Debug) {
        // Logs the loaded entries.
        printForVector();
        debug_InitData();
    }
    engine::Log::info("InitConfig---end");
    return true;
}

// There is no new-game step here: without a file the members keep their current values, such as 3
// free revives, and those are what gets written.
void ConfigData::InitConfig1() {
    ByteRecord plain(SaveRecords::Second::kSize);
    if (ReadSaveFile(SECOND, "qlt48", SaveRecords::Second::kSize, plain, "InitConfig1"))
        ApplySecondRecord(plain);
    else if (m_fileState[SECOND] != FileState::Unreadable)
        SaveConfig1();
}

// Follows the same path as InitConfig1, for the chapter award flags.
void ConfigData::InitConfig2() {
    ByteRecord plain(SaveRecords::Third::kSize);
    if (ReadSaveFile(THIRD, "qlt49", SaveRecords::Third::kSize, plain, "InitConfig2"))
        ApplyThirdRecord(plain);
    else if (m_fileState[THIRD] != FileState::Unreadable)
        SaveConfig2();
}

bool ConfigData::SaveConfig() {
    engine::Log::info("SaveConfig---");
    engine::Log::info("SaveConfig  configinfo.WarAwardgetState=%d m_AwardGetSate=%d", m_AwardGetSate, m_AwardGetSate);
    if (!WriteSaveFile(MAIN, BuildMainRecord(), "SaveConfig", 2039)) return false;
    // Noted only after the write succeeded, so a failed save leaves the war of the last good one.
    m_iWarAtLastSave = GetWarId(m_ucChapterOpen);
    engine::Log::info("SaveConfig---end");
    return true;
}

// Unlike SaveConfig, this and SaveConfig2 leave m_iWarAtLastSave alone.
bool ConfigData::SaveConfig1() { return WriteSaveFile(SECOND, BuildSecondRecord(), "SaveConfig1", 2108); }

bool ConfigData::SaveConfig2() { return WriteSaveFile(THIRD, BuildThirdRecord(), "SaveConfig2", 2174); }
