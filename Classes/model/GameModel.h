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
};
