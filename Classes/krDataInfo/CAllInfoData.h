// The data catalogue: the one object through which the game reads its static data. It loads
// fifteen tables once at boot in a fixed order and answers lookups by id, or by id and a
// 1-based level, act or position; every lookup answers null (0, false) until loading finished.
#pragma once

#include "app/CSingleton.h"
#include "engine/Containers.h"

#include <memory>
#include <string>

class CKrCharacterData;
class CKrEventData;
class CKrItemData;
class CKrSoundData;
class CKrAppStoreProductData;
class CKrTeachingMsgData;
class CKrTextureData;
class CKrHonorTipsData;
class CKrLevelUpData;
class CKrUpCharacterData;
class CKrUpSkillData;
class CKrFarAttackData;
class CKrEndlessData;
class KrStoryData;
class KrLevelStoryData;
class CKrBattleAndLevelData;

class CKrCharacterInfo;
class CKrTextureInfo;
class CKrEventInfo;
class CKrSoundInfo;
class CKrFarAttackBulletInfo;
class CKrLevelUpInfo;
class CKrLevels;
class CKrUpCharacterInfo;
class CKrUpCharacter;
class CKrUpSkillInfo;
class CKrUpSkill;
class CKrBattleAndLevelInfo;
class CKrLevelInfo;
class CKrEndlessInfo;
class KrStoryInfo;
class CKrTeachingMsgInfo;
class CKrItemInfo;
class CKrHonorTipsInfo;
class CKrAppStoreProductInfo;

class CAllInfoData : public CSingleton<CAllInfoData> {
public:
    CAllInfoData();
    // Does not unload: the application unloads explicitly before it ends.
    ~CAllInfoData() override;

    // Creates and loads every table in the boot order; false (and empty) when memory runs out.
    bool Load();
    void Unload();
    bool IsFinishedLoad() const { return m_bLoaded; }

    CKrCharacterInfo* GetCharacterDataInfo(int id) const;
    CKrTextureInfo* GetCharacterActTexInfo(int id, int act) const;
    // Sets name to the act's animation name. Without a texture record for the act it shows the
    // "當機囉" box, empties name and answers false; before loading it leaves name untouched.
    bool GetCharacterAnimation(int id, int act, std::string& name) const;
    int GetCharacterAnimationEventID(int id, int act) const;
    CKrEventInfo* GetCharacterAnimationEvent(int id, int act) const;
    CKrEventInfo* GetEventDataInfo(int id) const;
    CKrTextureInfo* GetTextureDataInfo(int id) const;
    // Every texture id, mapped to an engine::Integer of the same id.
    engine::IntDictionary* GetAllTextureID() const;
    CKrSoundInfo* GetSoundDataInfo(int id) const;
    const char* GetSoundFileName(int id) const;
    CKrFarAttackBulletInfo* GetFarAttackBulletDataInfo(int id) const;
    CKrLevelUpInfo* GetLevelUpDataInfo(int id) const;
    CKrLevels* GetLevelUp(int id, int level) const;
    CKrUpCharacterInfo* GetUpCharacterDataInfo(int id) const;
    CKrUpCharacter* GetUpCharacter(int id, int level) const;
    CKrUpSkillInfo* GetUpSkillDataInfo(int id) const;
    CKrUpSkill* GetUpSkill(int id, int level) const;
    CKrBattleAndLevelInfo* GetBattleAndLevelDataInfo(int id) const;
    CKrLevelInfo* GetBattleLevelDataInfo(int battle, int number) const;
    // The level id of the rush battle's last level; 0 without that battle or its levels.
    int GetLastRushLevelID() const;
    CKrEndlessInfo* GetEndlessDataInfo(int id) const;
    KrStoryInfo* GetStoryDataInfo(int number) const;
    // The story's KrLevelStoryNodeInfo nodes.
    engine::Array* GetLevelStoryNode(int id) const;
    CKrTeachingMsgInfo* GetTeachingMsgDataInfo(int id) const;
    CKrItemInfo* GetItemDataInfo(int id) const;
    CKrHonorTipsInfo* GetHonorTipsDataInfo(int id) const;
    // Always null: the store-product table is never created.
    CKrAppStoreProductInfo* GetAppStoreProductDataInfo(int id) const;

    // The tables themselves, whether or not loading finished (null before Load created them).
    KrStoryData* GetStoryData() const { return m_pStoryData.get(); }
    CKrUpSkillData* GetUpSkillData() const { return m_pUpSkillData.get(); }
    CKrLevelUpData* GetLevelUpData() const { return m_pLevelUpData.get(); }

private:
    template <class Table>
    bool LoadTable(std::unique_ptr<Table>& slot, int line);

    bool m_bLoaded = false;
    std::unique_ptr<CKrCharacterData> m_pCharacterData;
    std::unique_ptr<CKrEventData> m_pEventData;
    std::unique_ptr<CKrItemData> m_pItemData;
    std::unique_ptr<CKrSoundData> m_pSoundData;
    std::unique_ptr<CKrAppStoreProductData> m_pAppStoreProductData;
    std::unique_ptr<CKrTeachingMsgData> m_pTeachingMsgData;
    std::unique_ptr<CKrTextureData> m_pTextureData;
    std::unique_ptr<CKrHonorTipsData> m_pHonorTipsData;
    std::unique_ptr<CKrLevelUpData> m_pLevelUpData;
    std::unique_ptr<CKrUpCharacterData> m_pUpCharacterData;
    std::unique_ptr<CKrUpSkillData> m_pUpSkillData;
    std::unique_ptr<CKrFarAttackData> m_pFarAttackData;
    std::unique_ptr<CKrEndlessData> m_pEndlessData;
    std::unique_ptr<KrStoryData> m_pStoryData;
    std::unique_ptr<KrLevelStoryData> m_pLevelStoryData;
    std::unique_ptr<CKrBattleAndLevelData> m_pBattleAndLevelData;
};
