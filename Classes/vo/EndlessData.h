// The endless-mode snapshot: what the battle model needs to rebuild a run that was left, kept
// in one enciphered 4096-byte file. A save marks the following saves as continuable: the saved
// flag written is the one from before the save.
#pragma once

#include "engine/Geometry.h"
#include "vo/ByteRecord.h"
#include "vo/SCharacterData.h"

#include <map>
#include <memory>
#include <string>

// The endless run kind.
enum EndlessMode { ENDLESS_NONE = 0, ENDLESS_NEW = 1, ENDLESS_CONTINUE = 2 };

class EndlessData {
public:
    using UnitMap = std::map<int, std::unique_ptr<SCharacterData>>;

    static EndlessData* GetInstance();
    EndlessData() = default;

    // Loads the file, or writes it from the current object when missing. A file that exists but
    // cannot be read is left alone and not saved over this run.
    void InitLastFightData();
    // Writes the snapshot atomically; false (with the "Assert error" box) when it cannot.
    bool SaveCurFightData();

    void SetEndlessType(EndlessMode kind) { m_eMode = kind; }
    EndlessMode GetEndlessModeType() const { return m_eMode; }
    // Copies the progress into the battle model (a new run first restarts it at step 1).
    void InitFightProgressData();
    // Copies the battle model's progress back.
    void SetFightProgressData();

    void setPlayerPos(engine::Vec2 position) { m_playerPos = position; }
    engine::Vec2 GetPlayerPos() const { return m_playerPos; }
    void SetPlayerBlood(int health) { m_iPlayerBlood = health; }
    int getPlayerBlood() const { return m_iPlayerBlood; }
    void setCallCoin(int points) { m_iCallCoin = points; }
    int getcallCoin() const { return m_iCallCoin; }
    int getEndlessStep() const { return m_iStep; }
    float getTimeInStep() const { return m_fTimeInStep; }
    float getTimeSinceSpawn() const { return m_fTimeSinceSpawn; }
    bool isSaved() const { return m_bSaved; }
    void setSaved(bool saved) { m_bSaved = saved; }

    UnitMap& GetMapEnemyList() { return m_mapEnemies; }
    UnitMap& GetMapSoldierList() { return m_mapSoldiers; }
    // Files the record under its unique id; a null record or a taken id is dropped.
    void AddInEnemyList(std::unique_ptr<SCharacterData> record);
    void AddInSoldierList(std::unique_ptr<SCharacterData> record);
    void FindInEnemyMapAndRemove(int uniqueId) { m_mapEnemies.erase(uniqueId); }
    void FindInSoldierMapAndRemove(int uniqueId) { m_mapSoldiers.erase(uniqueId); }
    void DeleteMapEnemyList() { m_mapEnemies.clear(); }
    void DeleteMapSoldierList() { m_mapSoldiers.clear(); }

    // The plain 2836-byte record, as saved and as loaded (also fuzzed and benched).
    ByteRecord BuildRecord() const;
    void ApplyRecord(const ByteRecord& record);

private:
    EndlessMode m_eMode = ENDLESS_NONE;
    std::string m_strPath;
    bool m_bUnreadable = false;
    engine::Vec2 m_playerPos;
    int m_iPlayerBlood = 0;
    int m_iCallCoin = 0;
    int m_iStep = 1;
    float m_fTimeInStep = 0;
    float m_fTimeSinceSpawn = 0;
    UnitMap m_mapEnemies;
    UnitMap m_mapSoldiers;
    bool m_bSaved = false;
};
