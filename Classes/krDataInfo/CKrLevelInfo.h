// One level: scene, points, drops, rewards, units to show and preload, enemy groups and stories.
#pragma once

#include "engine/Containers.h"
#include "engine/Geometry.h"

#include <string>

class CKrLevelInfo : public engine::Ref {
public:
    int m_iId = 0;
    std::string m_strName;       // "Attack" or "attack" marks an attack level
    int m_iAttackTime = 0;       // attack time limit, s
    int m_iRushScene = 0;        // rush battlefield art (0 means 1)
    int m_iNight = 0;            // 1: the "_night" art
    std::string m_strText1;
    std::string m_strText2;
    engine::Vec2 m_position;     // stored, never read
    int m_iDropSilver = 0;       // silver the level's enemies drop in all
    int m_iDropPoints = 0;       // battle points they drop in all
    int m_iStartPoints = 0;      // battle points at the start
    // Reward key (item id; 1 silver) to amount (KrInteger), in the order first set.
    engine::RefPtr<engine::OrderedDictionary<int>> m_pRewards;
    engine::RefPtr<engine::Array> m_pShowUnits;     // list A, KrInteger unit ids
    engine::RefPtr<engine::Array> m_pPreloadUnits;  // list B, KrInteger unit ids
    engine::RefPtr<engine::Array> m_pGroups;        // CKrEnemyAndBossInfo in file order
    int m_iEnemyCount = 0;
    int m_iBeginStory = 0;
    int m_iEndStory = 0;
    int m_iMapEndX = 0;          // nonzero replaces the default enemy entry x

    bool IsAttackLevel() const { return m_strName == "Attack" || m_strName == "attack"; }
};
