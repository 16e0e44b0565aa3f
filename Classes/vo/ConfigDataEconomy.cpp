// The profile's economy rules: money and honour, unlocks by honour, stars and the numbering of
// campaign levels into wars, settings switches and the special modes' supplies. None of these
// saves; the caller saves the record that holds the field.
#include "vo/ConfigData.h"

#include "app/CSingleton.h"
#include "engine/Log.h"
#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/CKrLevelUpData.h"
#include "krDataInfo/CKrLevels.h"
#include "platform/TDCCAccount.h"
#include "platform/TDCCItem.h"
#include "vo/SaveRecords.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

// The ceiling is the largest signed 32-bit value, so a counter kept in a uint32_t can still be
// cast to int without turning negative.
constexpr int64_t kMaxCounter = INT32_MAX;

// counter + amount, held within 0..kMaxCounter; a sum outside is logged.
uint32_t saturatingAdd(uint32_t counter, int64_t amount, const char* what) {
    // The sum is taken in 64 bits, so neither a debit below zero nor a credit past the top can
    // wrap before the range check. A counter of 5 with an amount of -8 gives -3 and is stored as
    // 0: too large a debit empties the counter instead of being refused, so a caller that must
    // refuse it has to compare first, as UpgradeJudge does.
    const int64_t sum = static_cast<int64_t>(counter) + amount;
    if (sum < 0 || sum > kMaxCounter) {
        engine::Log::warn("%s %u %+lld leaves its range; saturated", what, counter, static_cast<long long>(amount));
        return static_cast<uint32_t>(std::clamp<int64_t>(sum, 0, kMaxCounter));
    }
    return static_cast<uint32_t>(sum);
}

// A supply count plus a grant or minus a use, held within 0..kMaxCounter like the money.
int addSupplies(int count, int amount, const char* what) {
    // A negative count is raised to 0 before the cast; otherwise -1 would become 4294967295 and
    // the sum would saturate at the top.
    return static_cast<int>(saturatingAdd(static_cast<uint32_t>(std::max(count, 0)), amount, what));
}

bool contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

// ---- Money and honour -----------------------------------------------------------------------

void ConfigData::AddCoin(int amount, const char* /*reason*/) { m_uSilver = saturatingAdd(m_uSilver, amount, "silver"); }

void ConfigData::AddGold(int amount) { m_uGold = saturatingAdd(m_uGold, amount, "gold"); }

// Adding to 0 applies the same ceiling to a value set outright. A negative int cast to uint32_t
// would arrive here as a huge number and saturate at the maximum, so callers turn negatives into 0
// before the cast, as ChangeGoldACK does.
void ConfigData::SetGold(uint32_t value) { m_uGold = saturatingAdd(0, value, "gold"); }

void ConfigData::SetSilver(uint32_t value) { m_uSilver = saturatingAdd(0, value, "silver"); }

// Honour has to change before CheckUnlock runs, because the unlock test reads m_uHonor. The level
// reported to the account is honour divided by 10 and rounded down, so 257 honour is reported as
// 25.
void ConfigData::AddHonor(int amount) {
    m_uHonor = saturatingAdd(m_uHonor, amount, "honour");
    CheckUnlock();
    TDCCAccount* account = TDCCAccount::setAccount(std::to_string(m_uUid).c_str());
    if (account) account->setLevel(static_cast<int>(m_uHonor / 10));
}

// ---- Unlocks --------------------------------------------------------------------------------

void ConfigData::CheckUnlock() {
    // An item unlocks when honour reaches the requirement in its level 1 row; items without such a
    // row are passed over. The method can be called repeatedly, since an id that is already
    // unlocked is not added again. Nothing here locks an item again if honour falls.
    CAllInfoData* data = CSingleton<CAllInfoData>::instance();
    const CKrLevelUpData* table = data->GetLevelUpData();
    if (!table || !table->getInfo()) return;
    for (const auto& entry : *table->getInfo()) {
        const int id = entry.first;
        const CKrLevels* first = data->GetLevelUp(id, 1);
        if (!first) continue;
        // Widening honour to a signed 64-bit value keeps the comparison with the table's
        // requirement signed.
        if (static_cast<int64_t>(m_uHonor) >= first->m_iHonour && !GetIsUnlocked(id)) {
            engine::Log::info("解锁ID=%d", id);
            // The id goes into both lists: the first makes it unlocked, the second marks it as
            // new, so GetUnlockState answers 1 for it until it leaves the second list.
            m_vUnlockedIDs.push_back(id);
            m_vNewUnlockIDs.push_back(id);
        }
    }
}

bool ConfigData::GetIsUnlocked(int id) const { return contains(m_vUnlockedIDs, id); }

// 0 is locked, 1 is unlocked and still marked new, 2 is unlocked without the mark. BuildMainRecord
// stores this number with the upgrade entry, so the values are part of the save format.
int ConfigData::GetUnlockState(int id) const {
    if (!GetIsUnlocked(id)) return 0;
    return contains(m_vNewUnlockIDs, id) ? 1 : 2;
}

// ---- Upgrade entries ------------------------------------------------------------------------

int ConfigData::GetCurLevelByID(int id) const {
    // A result of 0 means there is no entry for the id; loaded entries start at level 1, so the
    // two cases cannot be confused.
    const SBaseInfo* entry = FindEntry(id);
    return entry ? entry->level : 0;
}

bool ConfigData::SetCurLevelByID(int id, int level) {
    // The const lookup is reused for writing; the cast is valid because this method is not const,
    // so the entry belongs to a profile that may be changed.
    auto* entry = const_cast<SBaseInfo*>(FindEntry(id));
    if (!entry) return false;
    // The level is stored in one byte and is not checked here, so the caller must keep it within
    // the item's top level, as UpgradeJudge does.
    entry->level = static_cast<uint8_t>(level);
    return true;
}

// ---- Stars and campaign ---------------------------------------------------------------------

void ConfigData::SetStarStateTrue(int level, int star) {
    // A level missing from the map is ignored, not added. ApplyMainRecord creates the entries for
    // the saved levels, which is what lets stars be recorded afterwards.
    auto it = m_mapStars.find(level);
    if (it == m_mapStars.end()) return;
    engine::Log::info("num%d", it->second);
    // Star n is bit n - 1, and the bits are independent: with star 1 already set (1), adding star
    // 3 gives 1 | 4 = 5. Setting a star twice changes nothing.
    if (star >= STAR_ONE && star <= STAR_FIVE) it->second = static_cast<uint8_t>(it->second | (1u << (star - 1)));
}

bool ConfigData::GetStarState(int level, int star) const {
    auto it = m_mapStars.find(level);
    if (it == m_mapStars.end() || star < STAR_ONE || star > STAR_FIVE) return false;
    return (it->second >> (star - 1)) & 1u;
}

// Wars end at levels 10, 20, 35, 50 and 80, and later levels belong to war 6. GetCurWarChapter
// repeats these bounds, so both must be changed together.
int ConfigData::GetWarId(int level) {
    if (level <= 10) return 1;
    if (level <= 20) return 2;
    if (level <= 35) return 3;
    if (level <= 50) return 4;
    if (level <= 80) return 5;
    return 6;
}

// The last level of the previous war is subtracted, so numbering restarts at 1 in every war: level
// 21 is chapter 1 of war 3, and level 50 is chapter 15 of war 4. Levels past 80 give chapter 1.
int ConfigData::GetCurWarChapter(int level) {
    if (level <= 10) return level;
    if (level <= 20) return level - 10;
    if (level <= 35) return level - 20;
    if (level <= 50) return level - 35;
    if (level <= 80) return level - 50;
    return 1;
}

// An index outside the table reads as not claimed.
bool ConfigData::IsAwardGet(int index) const {
    return index >= 0 && index < static_cast<int>(m_bChapterAward.size()) &&
           m_bChapterAward[static_cast<std::size_t>(index)];
}

void ConfigData::SetAwardGetSateTrue(int index) {
    if (index >= 0 && index < static_cast<int>(m_bChapterAward.size()))
        m_bChapterAward[static_cast<std::size_t>(index)] = true;
    else
        engine::Log::warn("chapter award %d does not exist", index);
}

// ---- Settings -------------------------------------------------------------------------------

bool ConfigData::getSystemState(int type) const {
    // Switch n is kept in bit n - 1 of the settings byte, and an unknown type reads as off.
    if (type < SYSTEM_MUSIC || type > SYSTEM_HEALTH_BAR) return false;
    return (m_ucSettings >> (type - 1)) & 1u;
}

void ConfigData::setSystemStatetrue(int type) {
    if (type >= SYSTEM_MUSIC && type <= SYSTEM_HEALTH_BAR)
        m_ucSettings = static_cast<uint8_t>(m_ucSettings | (1u << (type - 1)));
}

void ConfigData::setSystemStatefalse(int type) {
    if (type >= SYSTEM_MUSIC && type <= SYSTEM_HEALTH_BAR)
        m_ucSettings = static_cast<uint8_t>(m_ucSettings & ~(1u << (type - 1)));
}

// ---- Supplies, identity ---------------------------------------------------------------------

void ConfigData::setSupplyCrate(int count) {
    // The comparison needs the old count, so the use must be reported before the field is
    // overwritten.
    if (count < m_iSupplyCrates) TDCCItem::onUse("占天守补给箱", 1);
    m_iSupplyCrates = count;
}

void ConfigData::addSupplyForLevelRush(int count) { m_iSupplyCrates = addSupplies(m_iSupplyCrates, count, "supply crates"); }

void ConfigData::AddSupplyNum_EndLess(int count) {
    m_iChargingBoxes = addSupplies(m_iChargingBoxes, count, "charging boxes");
    if (count < 0) TDCCItem::onUse("无尽补给箱", 1);
}

void ConfigData::SetNickName(const std::string& name) {
    // The limit is in bytes, not characters, and matches the width of the name's field in the
    // save. A longer name is ignored and the previous one stays.
    if (name.size() <= SaveRecords::Main::kNickNameWidth) m_strNickName = name;
}

int ConfigData::GetSelfRankId() const {
    // The ranking is searched by user id, and 0 means the player is not in it.
    for (const auto& [rank, info] : m_mapRank)
        if (info.uid == m_uUid) return rank;
    return 0;
}
