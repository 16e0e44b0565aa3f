// The data catalogue: boot-time loading of the tables and every lookup.
#include "krDataInfo/CAllInfoData.h"

#include "app/GameConfig.h"
#include "app/KrInteger.h"
#include "engine/Log.h"
#include "engine/MessageBox.h"
#include "krDataInfo/CKrAppStoreProductData.h"
#include "krDataInfo/CKrBattleAndLevelData.h"
#include "krDataInfo/CKrCharacterData.h"
#include "krDataInfo/CKrEndlessData.h"
#include "krDataInfo/CKrEventData.h"
#include "krDataInfo/CKrFarAttackData.h"
#include "krDataInfo/CKrHonorTipsData.h"
#include "krDataInfo/CKrItemData.h"
#include "krDataInfo/CKrLevelUpData.h"
#include "krDataInfo/CKrLevels.h"
#include "krDataInfo/CKrSoundData.h"
#include "krDataInfo/CKrTeachingMsgData.h"
#include "krDataInfo/CKrTextureData.h"
#include "krDataInfo/CKrUpCharacter.h"
#include "krDataInfo/CKrUpCharacterData.h"
#include "krDataInfo/CKrUpSkill.h"
#include "krDataInfo/CKrUpSkillData.h"
#include "krDataInfo/KrLevelStoryData.h"
#include "krDataInfo/KrStoryData.h"

#include <cstdio>
#include <new>

namespace {

// Element n (from 1) of an array of records, null outside it.
template <class T>
T* Nth(const engine::Array* array, int n) {
    // n is tested before the cast because 0 would pass the count test and then turn into a huge
    // unsigned index. With three records, 1 to 3 give elements 0 to 2 and 4 gives null.
    if (!array || n < 1 || static_cast<std::size_t>(n) > array->count()) return nullptr;
    return array->atAs<T>(static_cast<std::size_t>(n - 1));
}

}  // namespace

// Loads nothing: the table pointers stay null until Load runs.
CAllInfoData::CAllInfoData() { engine::Log::info("singleton CAllInfoData created"); }
// Defined here, where the table types are complete; the header only declares them, and unique_ptr
// needs the full type to delete its table.
CAllInfoData::~CAllInfoData() = default;

// Puts a new table into slot, destroying one already there, and runs the table's own Load. The
// nothrow new leaves slot null when the table object can't be allocated, so that case ends in a
// message box and false instead of an exception. The line number serves only as text for that box.
template <class Table>
bool CAllInfoData::LoadTable(std::unique_ptr<Table>& slot, int line) {
    slot.reset(new (std::nothrow) Table());
    if (!slot) {
        char text[160];
        std::snprintf(text, sizeof text, "%s function:%s line:%d", "Classes/krDataInfo/AllInfoData", "Load", line);
        engine::MessageBox(text, "Assert error");
        return false;
    }
    return slot->Load();
}

// Ends with all fifteen tables or with none: a failure part way discards those already loaded.
bool CAllInfoData::Load() {
    // The && chain fixes the order and stops at the first failure, so later tables are not even
    // created. __LINE__ narrows an allocation failure to the one or two tables named on that
    // source line.
    const bool loaded = LoadTable(m_pCharacterData, __LINE__) && LoadTable(m_pEventData, __LINE__) &&
                        LoadTable(m_pItemData, __LINE__) && LoadTable(m_pSoundData, __LINE__) &&
                        LoadTable(m_pTeachingMsgData, __LINE__) && LoadTable(m_pTextureData, __LINE__) &&
                        LoadTable(m_pHonorTipsData, __LINE__) && LoadTable(m_pLevelUpData, __LINE__) &&
                        LoadTable(m_pUpCharacterData, __LINE__) && LoadTable(m_pUpSkillData, __LINE__) &&
                        LoadTable(m_pFarAttackData, __LINE__) && LoadTable(m_pEndlessData, __LINE__) &&
                        LoadTable(m_pStoryData, __LINE__) && LoadTable(m_pLevelStoryData, __LINE__) &&
                        LoadTable(m_pBattleAndLevelData, __LINE__);
    if (!loaded) {
        Unload();
        return false;
    }
    // Set only after the last table has loaded, because the lookups take this flag as proof that
    // the table pointers are not null.
    m_bLoaded = true;
    return true;
}

// Resetting an empty pointer does nothing, so this also serves after a partly finished Load or
// when called twice. Lookups hand out plain pointers that keep no record alive, so a caller must
// not use an earlier result after this unless it holds its own reference.
void CAllInfoData::Unload() {
    m_pCharacterData.reset();
    m_pEventData.reset();
    m_pItemData.reset();
    m_pSoundData.reset();
    m_pAppStoreProductData.reset();
    m_pTeachingMsgData.reset();
    m_pTextureData.reset();
    m_pHonorTipsData.reset();
    m_pLevelUpData.reset();
    m_pUpCharacterData.reset();
    m_pUpSkillData.reset();
    m_pFarAttackData.reset();
    m_pEndlessData.reset();
    m_pStoryData.reset();
    m_pLevelStoryData.reset();
    m_pBattleAndLevelData.reset();
    m_bLoaded = false;
}

// The flag is tested before the table pointer is used, since that pointer is null before Load; the
// other lookups by id follow the same pattern.
CKrCharacterInfo* CAllInfoData::GetCharacterDataInfo(int id) const {
    return m_bLoaded ? m_pCharacterData->GetInfo(id) : nullptr;
}

// Goes from the character to the act's texture id, then to the texture record. The range test
// matters because GetActTextureId answers 0 for an act outside the range, which would then be
// looked up as texture 0. A character that was found also proves that loading finished, so the
// texture table needs no test of its own.
CKrTextureInfo* CAllInfoData::GetCharacterActTexInfo(int id, int act) const {
    const CKrCharacterInfo* character = GetCharacterDataInfo(id);
    if (!character || act < 1 || act > character->GetActCount()) return nullptr;
    return m_pTextureData->GetInfo(character->GetActTextureId(act));
}

bool CAllInfoData::GetCharacterAnimation(int id, int act, std::string& name) const {
    // Must come before the texture lookup, which also answers null before loading; without this
    // test a call made too early would show the error box.
    if (!m_bLoaded) return false;
    const CKrTextureInfo* texture = GetCharacterActTexInfo(id, act);
    if (!texture) {
        char text[96];
        std::snprintf(text, sizeof text, "Anim(%d) iActId(%d) 錯誤!", id, act);
        engine::MessageBox(text, "當機囉");
        name.clear();
        return false;
    }
    name = texture->m_strAnimName;
    return true;
}

// 0 covers three cases alike: an unknown character, an act outside its range and an act that has
// no event.
int CAllInfoData::GetCharacterAnimationEventID(int id, int act) const {
    const CKrCharacterInfo* character = GetCharacterDataInfo(id);
    return character ? character->GetActEventId(act) : 0;
}

CKrEventInfo* CAllInfoData::GetCharacterAnimationEvent(int id, int act) const {
    const int event = GetCharacterAnimationEventID(id, act);
    // 0 means no event, so it never reaches the event table.
    return event != 0 ? GetEventDataInfo(event) : nullptr;
}

CKrEventInfo* CAllInfoData::GetEventDataInfo(int id) const {
    return m_bLoaded ? m_pEventData->GetInfo(id) : nullptr;
}

CKrTextureInfo* CAllInfoData::GetTextureDataInfo(int id) const {
    return m_bLoaded ? m_pTextureData->GetInfo(id) : nullptr;
}

engine::IntDictionary* CAllInfoData::GetAllTextureID() const {
    return m_bLoaded ? m_pTextureData->GetAllId() : nullptr;
}

CKrSoundInfo* CAllInfoData::GetSoundDataInfo(int id) const {
    return m_bLoaded ? m_pSoundData->GetInfo(id) : nullptr;
}

// The pointer leads into the record's own string, so it is valid only while that record lives and
// its file name is unchanged.
const char* CAllInfoData::GetSoundFileName(int id) const {
    const CKrSoundInfo* sound = GetSoundDataInfo(id);
    return sound ? sound->m_strFile.c_str() : nullptr;
}

CKrFarAttackBulletInfo* CAllInfoData::GetFarAttackBulletDataInfo(int id) const {
    return m_bLoaded ? m_pFarAttackData->GetInfo(id) : nullptr;
}

CKrLevelUpInfo* CAllInfoData::GetLevelUpDataInfo(int id) const {
    return m_bLoaded ? m_pLevelUpData->GetInfo(id) : nullptr;
}

// Finds the id's record, then counts levels from 1: level 5 is element 4, while level 0 or a level
// past the end gives null.
CKrLevels* CAllInfoData::GetLevelUp(int id, int level) const {
    const CKrLevelUpInfo* info = GetLevelUpDataInfo(id);
    return info ? Nth<CKrLevels>(info->m_pLevels.get(), level) : nullptr;
}

CKrUpCharacterInfo* CAllInfoData::GetUpCharacterDataInfo(int id) const {
    return m_bLoaded ? m_pUpCharacterData->GetInfo(id) : nullptr;
}

// Takes the same two steps as GetLevelUp, on the character upgrade table.
CKrUpCharacter* CAllInfoData::GetUpCharacter(int id, int level) const {
    const CKrUpCharacterInfo* info = GetUpCharacterDataInfo(id);
    return info ? Nth<CKrUpCharacter>(info->m_pLevels.get(), level) : nullptr;
}

CKrUpSkillInfo* CAllInfoData::GetUpSkillDataInfo(int id) const {
    return m_bLoaded ? m_pUpSkillData->GetInfo(id) : nullptr;
}

// Takes the same two steps as GetLevelUp, on the skill upgrade table.
CKrUpSkill* CAllInfoData::GetUpSkill(int id, int level) const {
    const CKrUpSkillInfo* info = GetUpSkillDataInfo(id);
    return info ? Nth<CKrUpSkill>(info->m_pLevels.get(), level) : nullptr;
}

CKrBattleAndLevelInfo* CAllInfoData::GetBattleAndLevelDataInfo(int id) const {
    return m_bLoaded ? m_pBattleAndLevelData->GetInfo(id) : nullptr;
}

// number is the level's place within its battle, counted from 1, and not the level's own m_iId.
CKrLevelInfo* CAllInfoData::GetBattleLevelDataInfo(int battle, int number) const {
    const CKrBattleAndLevelInfo* info = GetBattleAndLevelDataInfo(battle);
    return info ? Nth<CKrLevelInfo>(info->m_pLevels.get(), number) : nullptr;
}

// Last means last in file order, not the highest id: rush levels 301, 303 and 302 in that order
// would give 302. The level array needs no null test because a battle record receives its array
// before it is filed.
int CAllInfoData::GetLastRushLevelID() const {
    const CKrBattleAndLevelInfo* rush = GetBattleAndLevelDataInfo(GameConfig::RUSH_BATTLE_ID);
    if (!rush || rush->m_pLevels->empty()) return 0;
    return static_cast<const CKrLevelInfo*>(rush->m_pLevels->last())->m_iId;
}

CKrEndlessInfo* CAllInfoData::GetEndlessDataInfo(int id) const {
    return m_bLoaded ? m_pEndlessData->GetInfo(id) : nullptr;
}

KrStoryInfo* CAllInfoData::GetStoryDataInfo(int number) const {
    return m_bLoaded ? m_pStoryData->GetInfo(number) : nullptr;
}

// The array belongs to the story record, so it follows that record's lifetime; an unknown story
// gives null.
engine::Array* CAllInfoData::GetLevelStoryNode(int id) const {
    const KrLevelStoryInfo* story = m_bLoaded ? m_pLevelStoryData->GetInfo(id) : nullptr;
    return story ? story->m_pNodes.get() : nullptr;
}

CKrTeachingMsgInfo* CAllInfoData::GetTeachingMsgDataInfo(int id) const {
    return m_bLoaded ? m_pTeachingMsgData->GetInfo(id) : nullptr;
}

CKrItemInfo* CAllInfoData::GetItemDataInfo(int id) const {
    return m_bLoaded ? m_pItemData->GetInfo(id) : nullptr;
}

CKrHonorTipsInfo* CAllInfoData::GetHonorTipsDataInfo(int id) const {
    return m_bLoaded ? m_pHonorTipsData->GetInfo(id) : nullptr;
}

CKrAppStoreProductInfo* CAllInfoData::GetAppStoreProductDataInfo(int id) const {
    // The flag says nothing about this table, which Load leaves out, so the pointer needs a test
    // of its own.
    return m_bLoaded && m_pAppStoreProductData ? m_pAppStoreProductData->GetInfo(id) : nullptr;
}
