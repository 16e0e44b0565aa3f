// Putting enemies and restored units on the battlefield.
#include "model/GameModel.h"

#include "app/CSingleton.h"
#include "app/GameConfig.h"
#include "engine/Log.h"
#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/CKrDataDropItem.h"
#include "engine/NotificationCenter.h"
#include "view/map/CBaseCharacter.h"
#include "view/map/CBaseEntity.h"
#include "view/map/CSoldier.h"
#include "view/map/Enemy.h"
#include "view/map/SpecialRoleFactory.h"
#include "view/map/FightLayer.h"
#include "vo/EndlessData.h"
#include "vo/SCharacterData.h"

#include <algorithm>
#include <utility>

// A list with one member or none answers false before any id is compared, so a match on the only
// member still counts as not alive. With two or more, the first character carrying the id decides,
// and members of another class are passed over.
bool GameModel::heroIsAlive(int characterId) const {
    const engine::Array* military = CBaseEntity::m_pMilitary.get();
    if (!military || military->count() <= 1) return false;
    for (engine::Ref* member : *military) {
        const auto* unit = dynamic_cast<const CBaseCharacter*>(member);
        if (unit && unit->GetUnitID() == characterId) return true;
    }
    return false;
}

namespace {

// The shadow, the map and the enemy list: what every enemy placement ends with.
void addEnemyToField(FightLayer& layer, Enemy* enemy, bool tagged, bool walks) {
    enemy->PlayActById(CBaseCharacter::ACT_IDLE);
    // The unique id doubles as the child tag, because RefreshEndlessSnapshot finds a unit through
    // getChildByTag with the key of its record. An untagged enemy gets kNoTag and cannot be found
    // that way.
    layer.getMapLayer()->addChild(enemy, 0, tagged ? enemy->GetUniqueID() : engine::Node::kNoTag);
    CBaseEntity::AddEnemy(enemy);
    // The walk keeps the enemy's present height, so the position has to be set before this
    // function is called.
    if (walks) enemy->MoveToDest(GameConfig::SOLDIER_DESTPOS_LEFT, enemy->getPositionY());
    layer.giveShadow(enemy);
}

// The special role of the id, else a plain enemy.
Enemy* CreateEnemy(int characterId) {
    // The special role wins over the plain enemy whenever the factory knows the id. Both callers
    // test the result for null before they use it.
    if (Enemy* special = SpecialRoleFactory::getSpecialEnemy(characterId)) return special;
    return Enemy::create();
}

// A restored unit's level row, or null for an id or level the tables do not know.
bool knownUnit(const SCharacterData& record) {
    // The restoring methods ask this before they create a unit, so an outdated record is skipped
    // instead of being loaded with settings that do not exist.
    return CSingleton<CAllInfoData>::instance()->GetUpCharacter(record.characterId, record.level) != nullptr;
}

}  // namespace

// Both the campaign and endless mode place their enemies here. Nothing happens without a battle
// layer and its map. LoadSetting runs right after creation, and the record at the end reads the
// health that results from it.
void GameModel::PlaceEnemy(const EnemySpawn& spawn) {
    FightLayer* layer = m_pFightLayer.get();
    if (!layer || !layer->getMapLayer()) return;
    Enemy* enemy = CreateEnemy(spawn.characterId);
    if (!enemy) return;
    enemy->LoadSetting(spawn.characterId, spawn.level);
    CKrDataDropItem drop;
    drop.m_iSilver = spawn.dropSilver;
    drop.m_iPoints = spawn.dropPoints;
    drop.m_iStarType = spawn.dropStarType;
    drop.m_iStarAmount = spawn.dropStarAmount;
    enemy->SetDropItem(drop);
    engine::Log::info("出兵 id=%d lv=%d", spawn.characterId, spawn.level);
    enemy->SetCampDir(CBaseEntity::FACE_LEFT);
    enemy->SetSide(CBaseCharacter::SIDE_ENEMY);
    enemy->SetBoss(spawn.boss);
    enemy->SetDefaultY(static_cast<int>(spawn.position.y));
    // The target shares the spawn height, so only x can differ between where the enemy appears and
    // where it is headed.
    enemy->SetTargetPos({spawn.destX, spawn.position.y}, false);
    enemy->setPosition(spawn.position);
    addEnemyToField(*layer, enemy, spawn.tagged, spawn.walks);
    // Only tagged enemies are entered in the endless snapshot. The record is keyed by the same
    // unique id that became the child tag, which lets a later refresh pair the two. Level and drop
    // points are narrowed to eight bits, so they must lie within 0 to 255 to be recorded
    // unchanged.
    if (spawn.tagged) {
        auto record = std::make_unique<SCharacterData>();
        record->x = spawn.position.x;
        record->y = spawn.position.y;
        record->health = enemy->GetBlood();
        record->level = static_cast<uint8_t>(spawn.level);
        record->characterId = spawn.characterId;
        record->drop = static_cast<uint8_t>(spawn.dropPoints);
        record->uniqueId = enemy->GetUniqueID();
        engine::Log::info("敌人坐标（%f,%f）(%f,%f)", spawn.position.x, spawn.position.y, enemy->getPositionX(),
                          enemy->getPositionY());
        // Ownership of the record moves into the endless data; it must not be touched here
        // afterwards.
        EndlessData::GetInstance()->AddInEnemyList(std::move(record));
    }
}

// Brings positions and health in the saved records up to date and drops records whose unit is
// gone. It adds nothing: new enemies are recorded by PlaceEnemy. Without a map it returns at once
// and leaves the records alone, since no unit could be looked up.
void GameModel::RefreshEndlessSnapshot() {
    const FightLayer* layer = m_pFightLayer.get();
    const engine::Node* map = layer ? layer->getMapLayer() : nullptr;
    if (!map) return;
    EndlessData* snapshot = EndlessData::GetInstance();
    // A unit that left the battle without dying (the bomber, the rider, the geisha, the kung-fu
    // master go their own ways) is forgotten as the dead are: a continued run must not bring back
    // units that are gone.
    const std::pair<EndlessData::UnitMap*, const engine::Array*> sides[] = {
        {&snapshot->GetMapEnemyList(), CBaseEntity::m_pEnemies.get()},
        {&snapshot->GetMapSoldierList(), CBaseEntity::m_pMilitary.get()}};
    for (const auto& [records, field] : sides) {
        // The loop header has no increment, because erase already hands back the next record and a
        // second step would skip one.
        for (auto it = records->begin(); it != records->end();) {
            const auto* unit = dynamic_cast<const CBaseCharacter*>(map->getChildByTag(it->first));
            // Being a child of the map is not enough: the unit must also still be in its own
            // side's list. If the child tagged 12 is still shown but has left the enemy list,
            // record 12 is erased. A missing list clears all records of that side.
            if (!unit || !field || !field->contains(unit)) {
                it = records->erase(it);
                continue;
            }
            it->second->x = unit->getPositionX();
            it->second->y = unit->getPositionY();
            it->second->health = unit->GetBlood();
            ++it;
        }
    }
}

// Saved points, hero health and units are brought back only when a run is continued. Raising the
// id counter and posting AddScore happen in either case.
void GameModel::RestoreEndless() {
    EndlessData* snapshot = EndlessData::GetInstance();
    if (snapshot->GetEndlessModeType() == ENDLESS_CONTINUE) {
        m_iFightPoint = snapshot->getcallCoin();
        PostUpdatePoint(m_iFightPoint);
        // The saved health is forced between 1 and the hero's total: with a total of 300, a saved
        // 0 becomes 1 and a saved 500 becomes 300. The inner max keeps the upper bound from
        // falling below 1, which std::clamp requires.
        if (FightLayer* layer = m_pFightLayer.get(); layer && layer->HasHero())
            layer->SetHeroBlood(std::clamp(snapshot->getPlayerBlood(), 1, std::max(1, layer->GetHeroTotalBlood())));
        // ShowEnemyInMap adds no record itself, unlike PlaceEnemy, so the map is not extended
        // while it is being walked.
        for (const auto& [id, record] : snapshot->GetMapEnemyList()) ShowEnemyInMap(*record);
        for (const auto& [id, record] : snapshot->GetMapSoldierList()) ShowSoldierInMap(*record);
    }
    // The battle scene restarts the counter at 0 on entry, after the hero and the defences took
    // theirs: keep it above every id in use, so new units never share a restored one's tag.
    int next = m_iUniqueID;
    // Units on the field are counted first, including the hero and defences that have no record.
    // With ids 3 and 9 in use, next becomes at least 10.
    for (const engine::RefPtr<engine::Array>* list : {&CBaseEntity::m_pMilitary, &CBaseEntity::m_pEnemies}) {
        if (!*list) continue;
        for (engine::Ref* member : **list)
            if (const auto* unit = dynamic_cast<const CBaseCharacter*>(member)) next = std::max(next, unit->GetUniqueID() + 1);
    }
    // The records count too, even those whose unit could not be placed, because their keys are
    // still taken. The maps are ordered by id, so the last key is the highest.
    for (const EndlessData::UnitMap* records : {&snapshot->GetMapEnemyList(), &snapshot->GetMapSoldierList()})
        if (!records->empty()) next = std::max(next, records->rbegin()->first + 1);
    m_iUniqueID = next;
    engine::NotificationCenter::getInstance().postNotification("AddScore");
}

// Rebuilds one enemy from its record and leaves it out if the tables do not know its id and level.
// The saved unique id must be set before addEnemyToField, which uses it as the tag, and the
// settings must be loaded before the health is clamped to their total.
void GameModel::ShowEnemyInMap(const SCharacterData& record) {
    FightLayer* layer = m_pFightLayer.get();
    if (!layer || !layer->getMapLayer() || !knownUnit(record)) return;
    engine::Log::info("恢复出兵 id=%d lv=%d", record.characterId, record.level);
    Enemy* enemy = CreateEnemy(record.characterId);
    if (!enemy) return;
    // The clamped point serves as position, default height and walking height alike, so a saved
    // position outside the field is corrected for all three.
    const engine::Vec2 at = FightLayer::ClampToField({record.x, record.y});
    enemy->SetUniqueID(record.uniqueId);
    enemy->setPosition(at);
    enemy->LoadSetting(record.characterId, record.level);
    enemy->SetBlood(std::clamp(record.health, 1, std::max(1, enemy->GetTotalBlood())));
    enemy->SetCampDir(CBaseEntity::FACE_LEFT);
    enemy->SetSide(CBaseCharacter::SIDE_ENEMY);
    enemy->SetDefaultY(static_cast<int>(at.y));
    engine::Log::info("敌人坐标（%f,%f）", at.x, at.y);
    addEnemyToField(*layer, enemy, true, true);
}

// The player's counterpart of ShowEnemyInMap, with the same guards and the same order of id,
// settings and health. The soldier faces and walks to the right.
void GameModel::ShowSoldierInMap(const SCharacterData& record) {
    FightLayer* layer = m_pFightLayer.get();
    if (!layer || !layer->getMapLayer() || !knownUnit(record)) return;
    CSoldier* soldier = FightLayer::CreateSoldier(record.characterId);
    if (!soldier) return;
    engine::Log::info("恢复我方兵 id=%d, lv=%d", record.characterId, record.level);
    const engine::Vec2 at = FightLayer::ClampToField({record.x, record.y});
    soldier->setPosition(at);
    soldier->SetUniqueID(record.uniqueId);
    soldier->LoadSetting(record.characterId, record.level);
    soldier->SetBlood(std::clamp(record.health, 1, std::max(1, soldier->GetTotalBlood())));
    soldier->SetCampDir(CBaseEntity::FACE_RIGHT);
    soldier->SetFaceDir(CBaseEntity::FACE_RIGHT);
    soldier->SetSide(CBaseCharacter::SIDE_SOLDIER);
    soldier->PlayActById(CBaseCharacter::ACT_WALK);
    // The tag has to equal the unique id set above, or the next refresh would not find the soldier
    // and would erase its record.
    layer->getMapLayer()->addChild(soldier, 0, record.uniqueId);
    CBaseEntity::AddMilitary(soldier);
    soldier->SetTargetPos(at, false);
    // The walk ends one attack range short of the right end: if that end were 1000 and the range
    // 150, the soldier would stop at 850.
    soldier->MoveToDest(static_cast<float>(GameConfig::SOLDIER_DESTPOS_RIGHT - soldier->GetAttackRange()), at.y);
    soldier->SetDefaultY(static_cast<int>(at.y));
    layer->giveShadow(soldier);
}
