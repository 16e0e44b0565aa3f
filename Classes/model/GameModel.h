// Stand-in until the battle model is built: only what the profile and the endless snapshot use
// of it (selection lists, exchange list, payment order id, unit ids, endless progress).
#pragma once

#include "engine/Containers.h"
#include "engine/Ref.h"

#include <string>

class SkillIconVO;
class SoldierIconVO;

class GameModel : public engine::Ref {
public:
    static GameModel* GetInstance();

    // Append; the caller hands over one reference.
    void addSoliderSelItem(SoldierIconVO* item);
    void addSkillSelItem(SkillIconVO* item);
    // Releases the handed-over reference of every entry and empties both lists.
    void ClearSoliderAndSkillSelItem();

    // Empties and releases the list it holds, then takes over the caller's reference to the new one.
    void setExchangeList(engine::Array* list);
    engine::Array* GetExchangeList() const { return m_pExchangeList.get(); }

    // Builds, keeps and returns a new payment order id.
    std::string makePayOrderID();
    // The current order id, or null when none.
    const char* getCrtPayOrderID() const { return m_pPayOrderID.empty() ? nullptr : m_pPayOrderID.c_str(); }
    void setCrtPayOrderIDNull() { m_pPayOrderID.clear(); }
    // The price of the first exchange entry of the type (for types 1 and 2 the amount received
    // must match too); -1 when there is none or no list.
    int getExchangeNum(int type, int amount) const;
    // The activity list's text and switch.
    void setActivityInfo(const std::string& text) { m_activityInfo = text; }
    const std::string& getActivityInfo() const { return m_activityInfo; }
    void setActivityIsOpen(bool open) { m_bActivityIsOpen = open; }
    bool getActivityIsOpen() const { return m_bActivityIsOpen; }
    // Revives paid with gold in the current battle.
    int getReviveCountOfCrtLevel() const { return m_iReviveCount; }
    void setReviveCountOfCrtLevel(int count) { m_iReviveCount = count; }

    // Returns the next unit id and counts on.
    int GetCurUniqueID() { return m_iUniqueID++; }
    void SetUniqueID(int id) { m_iUniqueID = id; }

    engine::RefPtr<engine::Array> m_pSoldierSelItems;
    engine::RefPtr<engine::Array> m_pSkillSelItems;
    // The right end of the battle map (0: units use their own right end).
    int GetMapEndX() const { return m_iMapEndX; }

    int m_iEndlessStep = 1;
    float m_icurTime = 0;           // endless time in seconds
    float m_fEndlessSpawnTime = 0;  // seconds since the last endless spawn
    int m_iMapEndX = 0;
    bool m_bEnemyFrozen = false;  // the enemies stand still (the seconds after a revive)

private:
    GameModel();

    engine::RefPtr<engine::Array> m_pExchangeList;
    std::string m_pPayOrderID;
    int m_iUniqueID = 0;
    int m_iOrderCount = 0;
    std::string m_activityInfo;
    bool m_bActivityIsOpen = false;
    int m_iReviveCount = 0;
};
