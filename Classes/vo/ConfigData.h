// The player profile: server identity, currencies, progress, upgrades, unlocks, selection,
// settings and counters, with its three enciphered save files in the writable folder.
// Every changer of a saved field calls the save of the record that holds it; nothing saves on a timer.
#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "net/MsgReqRes.h"
#include "net/RankInfo.h"
#include "vo/ByteRecord.h"
#include "vo/SBaseInfo.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The five stars of a campaign level; star n is bit n - 1 of the level's star byte.
enum STAR_TYPE { STAR_ONE = 1, STAR_TWO, STAR_THREE, STAR_FOUR, STAR_FIVE };
// The player's switches; switch n is bit n - 1 of the settings byte.
enum SystemSet_Type { SYSTEM_MUSIC = 1, SYSTEM_SOUND_EFFECT = 2, SYSTEM_HEALTH_BAR = 3 };

class ConfigData : public engine::Ref {
public:
    // Item classes of GetIDType.
    enum ItemClass {
        ID_SOLDIER = 1,
        ID_HERO = 2,
        ID_SPECIAL_HERO = 3,
        ID_SKILL = 4,
        ID_FORTIFICATION = 5,
        ID_OTHER = 6
    };
    // What the last read of a save file found. SetAside: the file was damaged, kept under another
    // name, and the record started afresh (like Created). Unreadable: the file is left as it is
    // and never saved over this run.
    enum class FileState { NotLoaded, Loaded, Created, SetAside, Unreadable };

    // The run's profile, built with new-profile values on first use and never freed.
    static ConfigData* GetInstance();
    // A profile with new-profile values and no file paths (tests and tools build their own).
    ConfigData();
    ~ConfigData() override;

    // ---- Save files -------------------------------------------------------------------------
    // Loads the main file. A missing file becomes a new game written at once, and so does a
    // damaged one (wrong size, other key), after it is set aside; a file that exists but cannot be
    // read leaves the profile on new-game values and is never saved over this run. Both failures
    // show the "Assert error" box. True only after a successful read.
    bool InitConfig();
    // Load the second and third files, or write them from the current values when missing.
    void InitConfig1();
    void InitConfig2();
    // Write a record atomically; false (with the "Assert error" box) when it cannot be written,
    // in which case the previous file stays whole.
    bool SaveConfig();
    bool SaveConfig1();
    bool SaveConfig2();
    FileState GetFileState(int record) const { return m_fileState.at(static_cast<std::size_t>(record)); }

    // The plain records as the saves write them and the loads read them (also fuzzed and benched).
    ByteRecord BuildMainRecord() const;
    void ApplyMainRecord(const ByteRecord& record);
    ByteRecord BuildSecondRecord() const;
    void ApplySecondRecord(const ByteRecord& record);
    ByteRecord BuildThirdRecord() const;
    void ApplyThirdRecord(const ByteRecord& record);

    // ---- New game, reset, selection ---------------------------------------------------------
    void GameInit();
    // Stars of levels 1..50, all clear.
    void WarChaptersInit();
    // Unlocks the items the current honour reaches and gives every level-up item an entry.
    void FirstLevelLockInit();
    // Rebuilds the battle model's selection lists from the saved selection.
    void InitSelectItem();
    // The town's reset: a new game that keeps upgrade levels, unlocks and the online flags; saves.
    void ClearConfigData();
    static int GetIDType(int id);
    void SortFourVecter();
    bool InBarrackVec(int id) const;
    bool InHeroVec(int id) const;
    bool InSkillVec(int id) const;
    bool InFortificationVec(int id) const;
    void printForVector() const;
    void CheckCompletewar() {}
    void debug_InitData();

    // ---- Money and honour (counters saturate instead of wrapping) ---------------------------
    void AddCoin(int amount, const char* reason);
    void AddGold(int amount);
    // Adds honour, unlocks what it reaches and reports the account level to analytics.
    void AddHonor(int amount);
    uint32_t getSilver() const { return m_uSilver; }
    uint32_t getGold() const { return m_uGold; }
    uint32_t getHonor() const { return m_uHonor; }
    void SetGold(uint32_t value);
    void SetSilver(uint32_t value);
    // Silver to add when the server confirms a gold-for-silver exchange; 0 when none is pending.
    int GetAddCoin() const { return m_iAddCoin; }
    void SetAddCoin(int silver) { m_iAddCoin = silver; }
    // Silver of the war award whose gold change is on its way; 0 when none is.
    int GetAwardSilver() const { return m_iAwardSilver; }
    void SetAwardSilver(int silver) { m_iAwardSilver = silver; }

    // ---- Unlocks ----------------------------------------------------------------------------
    void CheckUnlock();
    bool GetIsUnlocked(int id) const;
    // 0 locked, 1 unlocked and not yet announced, 2 unlocked and announced.
    int GetUnlockState(int id) const;
    const std::vector<int>& GetUnlockedIDs() const { return m_vUnlockedIDs; }
    // Read, announced and emptied by the result panel, which then saves.
    std::vector<int>& GetNewUnlockIDs() { return m_vNewUnlockIDs; }

    // ---- Upgrade entries --------------------------------------------------------------------
    std::vector<SBaseInfo>& GetCurBarrackInfoVec() { return m_vBarrack; }
    std::vector<SBaseInfo>& GetCurSkillInfoVec() { return m_vSkill; }
    std::vector<SBaseInfo>& GetCurHeroInfoVec() { return m_vHero; }
    std::vector<SBaseInfo>& GetCurFortifacationInfoVec() { return m_vFortification; }
    // 0 when the id has no entry.
    int GetCurLevelByID(int id) const;
    bool SetCurLevelByID(int id, int level);

    // ---- Stars and campaign -----------------------------------------------------------------
    void SetStarStateTrue(int level, int star);
    bool GetStarState(int level, int star) const;
    const std::map<int, uint8_t>& GetStarMap() const { return m_mapStars; }
    int GetCurChapterOpen() const { return m_ucChapterOpen; }
    void AddCurChapterOpen() { ++m_ucChapterOpen; }
    static int GetWarId(int level);
    static int GetCurWarChapter(int level);
    // Zero-based war of the highest opened level.
    int getCurrentBattle() const { return GetWarId(m_ucChapterOpen) - 1; }
    uint32_t getCurChoose() const { return m_uCurChoose; }
    void setCurChoose(uint32_t level) { m_uCurChoose = level; }
    // Chapter award flags 0..3 (third file); other indexes read false and change nothing.
    bool IsAwardGet(int index) const;
    void SetAwardGetSateTrue(int index);
    // The last war announced as newly opened (zero-based) and the war noted at the last main save.
    int GetLastNewWar() const { return m_ucLastNewWar; }
    void SetLastNewWar(int war) { m_ucLastNewWar = static_cast<uint8_t>(war); }
    int GetWarAtLastSave() const { return m_iWarAtLastSave; }
    void SetWarAtLastSave(int war) { m_iWarAtLastSave = war; }

    // ---- Settings ---------------------------------------------------------------------------
    bool getSystemState(int type) const;
    void setSystemStatetrue(int type);
    void setSystemStatefalse(int type);

    // ---- Selection --------------------------------------------------------------------------
    // Takes the battle model's selection lists as the saved selection, then saves.
    void SaveSelectItem();
    const std::vector<int>& GetSavedSelection() const { return m_vSelectIDs; }

    // ---- Level rush, endless ----------------------------------------------------------------
    int getLevelRushID() const { return m_iLevelRushID; }
    void setLevelRushID(int stage) { m_iLevelRushID = stage; }
    int getCurrentRushExchangeMotion() const { return m_iRushBonusPoints; }
    void setCurrentRushExchangeMotion(int points) { m_iRushBonusPoints = points; }
    int getSupplyCrate() const { return m_iSupplyCrates; }
    void setSupplyCrate(int count);
    // Grants come from the server and the web page: both counts stay within 0..INT32_MAX.
    void addSupplyForLevelRush(int count);
    int GetSupplyNum_Endless() const { return m_iChargingBoxes; }
    void AddSupplyNum_EndLess(int count);
    int getEndlessScore() const { return m_iEndlessScore; }
    void setEndlessScore(int score) { m_iEndlessScore = score; }
    int getEndlessBestScore() const { return m_iEndlessBest; }
    void setEndlessBestScore(int score) { m_iEndlessBest = score; }

    // ---- Revives, shares, online flags -------------------------------------------------------
    int getReviveFreeCount() const { return m_iFreeRevives; }
    void useReviveFreeCount() { --m_iFreeRevives; }
    int getLastShareTime() const { return m_iLastShareTime; }
    void setLastShareTime(int seconds) { m_iLastShareTime = seconds; }
    int getShareCount() const { return m_iShareCount; }
    void setShareCount(int count) { m_iShareCount = count; }
    bool getFirstPayGot() const { return m_bFirstPayGot; }
    void setFirstPayGot(bool got) { m_bFirstPayGot = got; }
    bool getbLingQuBtnOpen() const { return m_bInvitationClaimed[0]; }
    bool getbLingQuBtn1Open() const { return m_bInvitationClaimed[1]; }
    bool getbLingQuBtn2Open() const { return m_bInvitationClaimed[2]; }
    bool getbLingQuBtn3Open() const { return m_bInvitationClaimed[3]; }
    bool getbLingQuBtn4Open() const { return m_bInvitationClaimed[4]; }
    void setbLingQuBtnOpen(bool claimed) { m_bInvitationClaimed[0] = claimed; }
    void setbLingQuBtn1Open(bool claimed) { m_bInvitationClaimed[1] = claimed; }
    void setbLingQuBtn2Open(bool claimed) { m_bInvitationClaimed[2] = claimed; }
    void setbLingQuBtn3Open(bool claimed) { m_bInvitationClaimed[3] = claimed; }
    void setbLingQuBtn4Open(bool claimed) { m_bInvitationClaimed[4] = claimed; }
    bool getbInvitedSomeOne() const { return m_bInvitedSomeone; }
    void setbInvitedSomeOne(bool invited) { m_bInvitedSomeone = invited; }
    bool getHaveThiredSkillSlot() const { return m_bThirdSkillSlot; }
    void setHaveThiredSkillSlot(bool have) { m_bThirdSkillSlot = have; }

    // ---- Identity and views -----------------------------------------------------------------
    uint32_t getUID() const { return m_uUid; }
    void setUID(uint32_t uid) { m_uUid = uid; }
    // False while the main file cannot be read, so no second account is registered.
    bool GetIsNewPlayer() const;
    void SetIsFirstFalse() { m_bNewPlayer = false; }
    const std::string& GetName() const { return m_strNickName; }
    // Names longer than 12 bytes are refused (the nickname stays as it was).
    void SetNickName(const std::string& name);
    engine::Vec2 getMapPos() const { return m_mapPos; }
    void SetMapPos(engine::Vec2 offset) { m_mapPos = offset; }
    // Rank number -> entry, filled by the server layer.
    std::map<int, RankInfo>& GetRankMap() { return m_mapRank; }
    // The first rank number holding the profile's uid; 0 when none.
    int GetSelfRankId() const;

    // ---- Upgrades and store purchases -------------------------------------------------------
    // Money kinds of UpgradeJudge: 1 gold, 2 silver.
    void UpgradeJudge(int id, int moneyKind);
    // The upgrade card's silver button passes the item id + 2000; the gold button id + 1000.
    void SilverUpgrade(int buttonId);
    void GoldUpgrade(int buttonId);
    // Buys exchange-list entry `index`; an index outside the list buys nothing.
    void ShopBuy(int index);
    // The server confirmed a gold change of kind 1 or 2 and reports its balance. The pending
    // silver is credited only by the confirmation of its own exchange (kind 1), and the
    // follow-up exchange is bought only after a payment (kind 2).
    void ChangeGoldACK(int gold, ChangeGoldType confirmed);
    // The server refused a gold change, or it was given up: a failed exchange releases the
    // pending silver so that later exchanges may start.
    void ChangeGoldFailed(ChangeGoldType failed);
    void UpdateServerMoney(int gold);
    // Observer of "exchangeXmlOnLoad" while an upgrade shortcut waits for the exchange list.
    void shortcutBuy(engine::Ref* object);
    int getCurIndex() const { return m_curIndex; }
    void setCurIndex(int index) { m_curIndex = index; }
    // After the next confirmed payment, buy the silver pack chosen for the shortfall.
    void setExchangeAfterPay(bool on) { m_bExchangeAfterPay = on; }
    bool getExchangeAfterPay() const { return m_bExchangeAfterPay; }
    // Set by the revive panel while a gold pack for a revive is being paid.
    void setBuyGoldForRevive(bool on) { m_bBuyGoldForRevive = on; }
    bool getBuyGoldForRevive() const { return m_bBuyGoldForRevive; }
    int getSilverShortfall() const { return m_iSilverShortfall; }
    int getSilverPackIndex() const { return m_iSilverPackIndex; }
    void setSilverPackIndex(int index) { m_iSilverPackIndex = index; }
    // The index of a pack the shortcut could not choose, or has already bought.
    static constexpr int kNoPack = -1;

private:
    std::vector<SBaseInfo>* ListForClass(int itemClass);
    const std::vector<SBaseInfo>* ListForClass(int itemClass) const;
    const SBaseInfo* FindEntry(int id) const;
    // Adds a level-1 entry for every level-up item that has none; false when the table is empty.
    bool BackFillUpgradeEntries();
    void AddUnlockedID(int id);
    // Reads one save file into `plain`; records the file's state.
    bool ReadSaveFile(int record, const char* number, std::size_t recordSize, ByteRecord& plain,
                      const char* function);
    bool WriteSaveFile(int record, const ByteRecord& plain, const char* function, int line);

    // Saved, main record.
    uint32_t m_uUid = 0;
    bool m_bNewPlayer = true;
    std::string m_strNickName;
    uint8_t m_AwardGetSate = 0;
    uint8_t m_ucSettings = 15;
    uint32_t m_uSilver = 0;
    uint32_t m_uGold = 0;
    int m_iReservedByte = 1;
    uint8_t m_ucChapterOpen = 1;
    uint32_t m_uHonor = 0;
    int m_iEndlessScore = 0;
    int m_iEndlessBest = 0;
    std::vector<SBaseInfo> m_vBarrack;
    std::vector<SBaseInfo> m_vSkill;
    std::vector<SBaseInfo> m_vHero;
    std::vector<SBaseInfo> m_vFortification;
    std::map<int, uint8_t> m_mapStars;
    std::vector<int> m_vSelectIDs;
    std::vector<int> m_vUnlockedIDs;
    std::vector<int> m_vNewUnlockIDs;
    int m_iLevelRushID = 1;
    int m_iSupplyCrates = 0;
    int m_iRushBonusPoints = 0;
    int m_iChargingBoxes = 0;
    bool m_bFirstPayGot = false;
    std::array<bool, 5> m_bInvitationClaimed{};
    bool m_bInvitedSomeone = false;
    bool m_bThirdSkillSlot = false;
    int m_iReservedIntA = 1;
    int m_iReservedIntB = 1;
    // Saved, second record.
    int m_iLastShareTime = 0;
    int m_iShareCount = 0;
    int m_iReservedIntC = 0;
    int m_iFreeRevives = 3;
    // Saved, third record.
    std::array<bool, 4> m_bChapterAward{};

    // Not saved.
    uint32_t m_uCurChoose = 0;
    engine::Vec2 m_mapPos;
    int m_iAddCoin = 0;
    int m_iAwardSilver = 0;
    int m_iSilverShortfall = 0;
    int m_curIndex = 0;
    int m_iGoldPackPrice = 0;
    int m_iSilverPackIndex = 0;  // kNoPack once used or when no pack fits
    bool m_bExchangeAfterPay = false;
    bool m_bBuyGoldForRevive = false;
    uint8_t m_ucLastNewWar = 0;
    int m_iWarAtLastSave = 0;
    std::map<int, RankInfo> m_mapRank;
    std::array<std::string, 3> m_paths;
    std::array<FileState, 3> m_fileState{FileState::NotLoaded, FileState::NotLoaded, FileState::NotLoaded};
};
