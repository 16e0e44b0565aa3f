// Putting enemies and restored units on the battlefield.
#include "model/GameModel.h"

#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "view/map/CBaseCharacter.h"
#include "view/map/CBaseEntity.h"
#include "view/map/FightLayer.h"
#include "vo/EndlessData.h"
#include "vo/SCharacterData.h"

#include <algorithm>

bool GameModel::heroIsAlive(int characterId) const {
    const engine::Array* military = CBaseEntity::m_pMilitary.get();
    if (!military || military->count() <= 1) return false;
    for (engine::Ref* member : *military) {
        const auto* unit = dynamic_cast<const CBaseCharacter*>(member);
        if (unit && unit->GetUnitID() == characterId) return true;
    }
    return false;
}

void GameModel::PlaceEnemy(const EnemySpawn& spawn) {
    engine::Log::info("出兵 id=%d lv=%d", spawn.characterId, spawn.level);
}

void GameModel::RefreshEndlessSnapshot() {
    const FightLayer* layer = m_pFightLayer.get();
    const engine::Node* map = layer ? layer->getMapLayer() : nullptr;
    if (!map) return;
    EndlessData* snapshot = EndlessData::GetInstance();
    for (EndlessData::UnitMap* records : {&snapshot->GetMapEnemyList(), &snapshot->GetMapSoldierList()}) {
        for (auto& [id, record] : *records) {
            const auto* unit = dynamic_cast<const CBaseCharacter*>(map->getChildByTag(id));
            if (!unit) continue;
            record->x = unit->getPositionX();
            record->y = unit->getPositionY();
            record->health = unit->GetBlood();
        }
    }
}

void GameModel::RestoreEndless() {
    EndlessData* snapshot = EndlessData::GetInstance();
    if (snapshot->GetEndlessModeType() == ENDLESS_CONTINUE) {
        m_iFightPoint = snapshot->getcallCoin();
        PostUpdatePoint(m_iFightPoint);
        for (const auto& [id, record] : snapshot->GetMapEnemyList()) ShowEnemyInMap(*record);
        for (const auto& [id, record] : snapshot->GetMapSoldierList()) ShowSoldierInMap(*record);
    }
    // The battle scene restarts the counter at 0 on entry, after the hero and the defences took
    // theirs: keep it above every id in use, so new units never share a restored one's tag.
    int next = m_iUniqueID;
    for (const engine::RefPtr<engine::Array>* list : {&CBaseEntity::m_pMilitary, &CBaseEntity::m_pEnemies}) {
        if (!*list) continue;
        for (engine::Ref* member : **list)
            if (const auto* unit = dynamic_cast<const CBaseCharacter*>(member)) next = std::max(next, unit->GetUniqueID() + 1);
    }
    for (const EndlessData::UnitMap* records : {&snapshot->GetMapEnemyList(), &snapshot->GetMapSoldierList()})
        if (!records->empty()) next = std::max(next, records->rbegin()->first + 1);
    m_iUniqueID = next;
    engine::NotificationCenter::getInstance().postNotification("AddScore");
}

void GameModel::ShowEnemyInMap(const SCharacterData& record) {
    engine::Log::info("恢复出兵 id=%d lv=%d", record.characterId, record.level);
}

void GameModel::ShowSoldierInMap(const SCharacterData& record) {
    engine::Log::info("恢复我方兵 id=%d, lv=%d", record.characterId, record.level);
}
