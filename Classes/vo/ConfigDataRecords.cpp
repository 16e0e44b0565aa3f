// The profile's three plain records: what a save writes and how a load takes it back. A load
// never lets a damaged file put an out-of-range value into memory: such a field takes its
// new-profile value (or is clamped, for counts) and the repair is logged.
#include "vo/ConfigData.h"

#include "app/CSingleton.h"
#include "engine/Log.h"
#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/CKrLevelUpData.h"
#include "krDataInfo/CKrLevelUpInfo.h"
#include "krDataInfo/CKrLevels.h"
#include "vo/SaveRecords.h"

#include <algorithm>
#include <climits>

namespace M = SaveRecords::Main;

namespace {

constexpr uint32_t kMaxCounter = INT32_MAX;  // money and honour are shown and passed as int
constexpr int kMaxOpenLevel = 82;            // one past the last campaign level, once 81 is won
// Five star bits, 1 + 2 + 4 + 8 + 16, as SetStarStateTrue sets them.
constexpr uint8_t kMaxStarBits = 31;
// Four switch bits, 1 + 2 + 4 + 8, as setSystemStatetrue sets them.
constexpr uint8_t kMaxSettingsBits = 15;

// Just 0 and 1 count as a flag. Another value suggests damage, so the caller's fallback decides
// instead of treating any nonzero byte as true.
bool flagOr(uint8_t byte, bool fallback, const char* field) {
    if (byte <= 1) return byte == 1;
    engine::Log::warn("profile: %s byte %d is not a flag; using %d", field, byte, fallback);
    return fallback;
}

// A value above the maximum is lowered to it, so a later cast to int stays positive.
uint32_t counter(uint32_t value, const char* field) {
    if (value <= kMaxCounter) return value;
    engine::Log::warn("profile: %s %u above the maximum; clamped", field, value);
    return kMaxCounter;
}

int notBelow(int value, int minimum, const char* field) {
    if (value >= minimum) return value;
    engine::Log::warn("profile: %s %d below %d; clamped", field, value, minimum);
    return minimum;
}

// The text cut to at most `width` bytes, then short of any incomplete last character.
std::string utf8Prefix(std::string text, std::size_t width) {
    if (text.size() > width) text.resize(width);
    // Each pass looks at the last character and either accepts it or removes it, so the loop ends
    // at a complete character or an empty string. With a width of 4 and two three-byte characters,
    // the cut leaves 4 bytes; the second character starts at 3 and would need 3 + 3 = 6, so the
    // text shrinks to 3 bytes and the next pass accepts it.
    while (!text.empty()) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so stepping back over them finds
        // the byte that starts it.
        std::size_t lead = text.size() - 1;
        while (lead > 0 && (static_cast<unsigned char>(text[lead]) & 0xC0) == 0x80) --lead;
        const auto first = static_cast<unsigned char>(text[lead]);
        // The starting byte tells how many bytes the character takes. A stray continuation byte at
        // the very front counts as length 1 and is left in place.
        const std::size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
        if (lead + length <= text.size()) break;
        text.resize(lead);
    }
    return text;
}

}  // namespace

// Every field is written at a fixed offset that ApplyMainRecord reads back, so a field added or
// moved here needs the same change there.
ByteRecord ConfigData::BuildMainRecord() const {
    ByteRecord r(M::kSize);
    r.setU32(M::kUid, m_uUid);
    r.setU8(M::kNewPlayer, m_bNewPlayer);
    r.setText(M::kNickName, M::kNickNameWidth, m_strNickName);
    r.setU8(M::kWarAwardState, m_AwardGetSate);
    r.setU8(M::kSettings, m_ucSettings);
    r.setU32(M::kSilver, m_uSilver);
    r.setU32(M::kGold, m_uGold);
    r.setU8(M::kReservedByte, static_cast<uint8_t>(m_iReservedByte));
    r.setU8(M::kChapterOpen, m_ucChapterOpen);
    r.setU32(M::kHonor, m_uHonor);
    r.setI32(M::kEndlessScore, m_iEndlessScore);
    r.setI32(M::kEndlessBest, m_iEndlessBest);

    std::size_t place = 0;
    // The four lists share one run of entries with no marker between them. Their order does not
    // matter to the load, which sorts entries back into lists by the class of the id.
    for (const auto* list : {&m_vBarrack, &m_vSkill, &m_vHero, &m_vFortification}) {
        for (const SBaseInfo& e : *list) {
            // This leaves the inner loop only, but place stays at the limit, so the remaining
            // lists stop at their first entry too.
            if (place == M::kUpgradeCount) break;
            const std::size_t at = M::kUpgrades + place * M::kUpgradeEntrySize;
            r.setI32(at, e.id);
            r.setU8(at + 4, e.level);
            // The unlock state is worked out from the two id lists at the moment of saving; it is
            // not a field of the entry.
            r.setU8(at + 5, static_cast<uint8_t>(GetUnlockState(e.id)));
            ++place;
        }
    }
    std::size_t star = 0;
    // The level number is not stored: the load takes byte i as level i + 1. The map must therefore
    // run from level 1 upwards without gaps, as ApplyMainRecord builds it.
    for (const auto& [level, bits] : m_mapStars) {
        if (star == M::kStarLevels) break;
        r.setU8(M::kStars + star++, bits);
    }
    std::size_t selected = 0;
    for (int id : m_vSelectIDs) {
        if (selected == M::kSelectionCount) break;
        // Empty choices are skipped and the position moves on only after a write, so selected ids
        // are packed at the front.
        if (id != 0) r.setI32(M::kSelection + 4 * selected++, id);
    }
    // Ids beyond the record's capacity are not written.
    for (std::size_t i = 0; i < m_vUnlockedIDs.size() && i < M::kUnlockedCount; ++i)
        r.setI32(M::kUnlocked + 4 * i, m_vUnlockedIDs[i]);

    r.setI32(M::kLevelRushStage, m_iLevelRushID);
    r.setI32(M::kSupplyCrates, m_iSupplyCrates);
    r.setI32(M::kRushBonusPoints, m_iRushBonusPoints);
    r.setI32(M::kChargingBoxes, m_iChargingBoxes);
    r.setU8(M::kFirstPayGot, m_bFirstPayGot);
    for (std::size_t i = 0; i < M::kInvitationTiers; ++i) r.setU8(M::kInvitationClaims + i, m_bInvitationClaimed[i]);
    r.setU8(M::kInvitedSomeone, m_bInvitedSomeone);
    r.setU8(M::kThirdSkillSlot, m_bThirdSkillSlot);
    r.setI32(M::kReservedIntA, m_iReservedIntA);
    r.setI32(M::kReservedIntB, m_iReservedIntB);
    return r;
}

// Rebuilds the profile in memory in an order that matters: the upgrade entries come before the
// back-fill, and the unlocked ids before the clean-up of new marks that depends on them.
// Collections are cleared before being filled, so loading again replaces the old contents instead
// of adding to them.
void ConfigData::ApplyMainRecord(const ByteRecord& r) {
    m_iEndlessScore = notBelow(r.i32(M::kEndlessScore), 0, "endless score");
    m_iEndlessBest = notBelow(r.i32(M::kEndlessBest), 0, "endless best score");
    m_uSilver = counter(r.u32(M::kSilver), "silver");
    m_uGold = counter(r.u32(M::kGold), "gold");
    // Read into an int so the range test works on the plain number; the value fits a byte again
    // once it lies within 1..82.
    int opened = r.u8(M::kChapterOpen);
    if (opened < 1 || opened > kMaxOpenLevel) {
        engine::Log::warn("profile: highest opened level %d out of range; using 1", opened);
        opened = 1;
    }
    m_ucChapterOpen = static_cast<uint8_t>(opened);
    m_iReservedByte = r.u8(M::kReservedByte);
    m_uHonor = counter(r.u32(M::kHonor), "honour");
    m_bNewPlayer = flagOr(r.u8(M::kNewPlayer), true, "new-player");
    m_AwardGetSate = r.u8(M::kWarAwardState);
    // The name's field has a fixed byte width and may end in the middle of a character, which
    // utf8Prefix removes.
    m_strNickName = utf8Prefix(r.text(M::kNickName, M::kNickNameWidth), M::kNickNameWidth);
    m_uUid = r.u32(M::kUid);
    m_iLevelRushID = notBelow(r.i32(M::kLevelRushStage), 1, "level-rush stage");
    m_iSupplyCrates = notBelow(r.i32(M::kSupplyCrates), 0, "supply crates");
    m_iChargingBoxes = notBelow(r.i32(M::kChargingBoxes), 0, "charging boxes");
    m_iRushBonusPoints = notBelow(r.i32(M::kRushBonusPoints), 0, "rush bonus points");
    m_bFirstPayGot = flagOr(r.u8(M::kFirstPayGot), false, "first-purchase");
    m_ucSettings = r.u8(M::kSettings);
    // The fallback of 15 turns all four switches on.
    if (m_ucSettings > kMaxSettingsBits) {
        engine::Log::warn("profile: settings byte %d out of range; using 15", m_ucSettings);
        m_ucSettings = kMaxSettingsBits;
    }
    for (std::size_t i = 0; i < M::kInvitationTiers; ++i)
        m_bInvitationClaimed[i] = flagOr(r.u8(M::kInvitationClaims + i), false, "invitation claim");
    m_bInvitedSomeone = flagOr(r.u8(M::kInvitedSomeone), false, "invited-someone");
    m_bThirdSkillSlot = flagOr(r.u8(M::kThirdSkillSlot), false, "third skill slot");
    m_iReservedIntA = r.i32(M::kReservedIntA);
    m_iReservedIntB = r.i32(M::kReservedIntB);

    m_mapStars.clear();
    for (std::size_t i = 0; i < M::kStarLevels; ++i) {
        uint8_t bits = r.u8(M::kStars + i);
        if (bits > kMaxStarBits) {
            engine::Log::warn("profile: star byte %d of level %zu out of range; cleared", bits, i + 1);
            bits = 0;
        }
        // An entry is made even for a level without stars, because SetStarStateTrue ignores levels
        // the map does not hold.
        m_mapStars[static_cast<int>(i) + 1] = bits;
    }

    // Upgrade entries: the level-up table gives each its unlock honour and its top level. With no
    // table at all the saved entries are kept as they are, so the next save does not lose them.
    CAllInfoData* data = CSingleton<CAllInfoData>::instance();
    const CKrLevelUpData* table = data->GetLevelUpData();
    // A table that is present but empty counts as no table; otherwise every saved entry would fail
    // the lookup below and be dropped.
    const bool haveTable = table && table->getInfo() && !table->getInfo()->empty();
    // The lists must be empty before the loop, because FindEntry is used there to detect an id
    // repeated within this record. Entries left from an earlier load would look like repeats.
    for (auto* list : {&m_vBarrack, &m_vSkill, &m_vHero, &m_vFortification}) list->clear();
    m_vNewUnlockIDs.clear();
    for (std::size_t i = 0; i < M::kUpgradeCount; ++i) {
        const std::size_t at = M::kUpgrades + i * M::kUpgradeEntrySize;
        const int id = r.i32(at);
        // Id 0 marks the end of the entries, so whatever follows it is not read.
        if (id == 0) break;
        std::vector<SBaseInfo>* list = ListForClass(GetIDType(id));
        // An id whose class has no list is skipped without ending the loop.
        if (!list) continue;
        if (FindEntry(id)) {
            engine::Log::warn("profile: upgrade entry %d appears twice; the second is dropped", id);
            continue;
        }
        int level = r.u8(at + 4);
        int unlockHonor = 0;
        if (haveTable) {
            const CKrLevelUpInfo* info = data->GetLevelUpDataInfo(id);
            const CKrLevels* first = data->GetLevelUp(id, 1);
            // With a table loaded, an id it does not describe is dropped, since neither its top
            // level nor its unlock honour is known.
            if (!info || !first) continue;
            unlockHonor = first->m_iHonour;
            // The top is at least 1, so clamping to it cannot produce level 0.
            const int top = std::max(1, info->m_iTopLevel);
            if (level > top) {
                engine::Log::warn("profile: item %d at level %d above its top %d; clamped", id, level, top);
                level = top;
            }
        }
        // Level 0 must not survive the load: GetCurLevelByID uses 0 for a missing entry, and
        // UpgradeJudge would refuse the item.
        if (level < 1) {
            engine::Log::warn("profile: item %d at level 0; using 1", id);
            level = 1;
        }
        const uint8_t state = r.u8(at + 5);
        if (state > 2) engine::Log::warn("profile: item %d has unlock state %d; taken as announced", id, state);
        // Just the new mark is taken from the state byte. Whether the item is unlocked comes from
        // the list of unlocked ids read further down, so states 0 and 2 need no action.
        if (state == 1) m_vNewUnlockIDs.push_back(id);
        // Without a table the unlock honour stays 0, while id and level are kept as saved.
        list->push_back({id, static_cast<uint8_t>(level), unlockHonor});
    }
    if (haveTable) BackFillUpgradeEntries();

    m_vSelectIDs.clear();
    for (std::size_t i = 0; i < M::kSelectionCount; ++i) {
        const int id = r.i32(M::kSelection + 4 * i);
        // Empty places and repeats are dropped and the first occurrence keeps its position: 5, 0,
        // 5, 7 loads as 5, 7.
        if (id != 0 && std::find(m_vSelectIDs.begin(), m_vSelectIDs.end(), id) == m_vSelectIDs.end())
            m_vSelectIDs.push_back(id);
    }
    m_vUnlockedIDs.clear();
    for (std::size_t i = 0; i < M::kUnlockedCount; ++i) {
        const int id = r.i32(M::kUnlocked + 4 * i);
        // Zero and negative values are passed over without ending the loop, so a gap does not hide
        // the ids after it.
        if (id > 0) AddUnlockedID(id);
    }
    // A newly-unlocked mark only counts for an item that is unlocked.
    std::erase_if(m_vNewUnlockIDs, [this](int id) { return !GetIsUnlocked(id); });

    InitSelectItem();
    SortFourVecter();
}

ByteRecord ConfigData::BuildSecondRecord() const {
    namespace S = SaveRecords::Second;
    ByteRecord r(S::kSize);
    r.setI32(S::kLastShareTime, m_iLastShareTime);
    r.setI32(S::kShareCount, m_iShareCount);
    r.setI32(S::kReservedIntC, m_iReservedIntC);
    r.setI32(S::kFreeRevives, m_iFreeRevives);
    return r;
}

void ConfigData::ApplySecondRecord(const ByteRecord& r) {
    namespace S = SaveRecords::Second;
    // The share time and the reserved number are taken as they stand; the two counts are raised to
    // 0 if negative.
    m_iLastShareTime = r.i32(S::kLastShareTime);
    m_iShareCount = notBelow(r.i32(S::kShareCount), 0, "share count");
    m_iReservedIntC = r.i32(S::kReservedIntC);
    m_iFreeRevives = notBelow(r.i32(S::kFreeRevives), 0, "free revives");
}

ByteRecord ConfigData::BuildThirdRecord() const {
    namespace T = SaveRecords::Third;
    ByteRecord r(T::kSize);
    // The loop runs over the record's number of awards, so m_bChapterAward must hold at least that
    // many.
    for (std::size_t i = 0; i < T::kAwardCount; ++i) r.setU8(T::kAwardFlags + i, m_bChapterAward[i]);
    return r;
}

void ConfigData::ApplyThirdRecord(const ByteRecord& r) {
    namespace T = SaveRecords::Third;
    // A damaged byte loads as not claimed.
    for (std::size_t i = 0; i < T::kAwardCount; ++i)
        m_bChapterAward[i] = flagOr(r.u8(T::kAwardFlags + i), false, "chapter award");
}
