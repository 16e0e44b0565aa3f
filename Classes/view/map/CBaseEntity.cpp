/*
 * Keeps the membership of the battle's shared object lists and the facing of each object. Entities
 * join through the Add calls and leave one at a time through a common helper, which either takes
 * them off the field or only off the list. The battle's end goes through the same release hooks
 * for whole lists, then closes the context. The lists themselves belong to the battle context; the
 * static members here are references to its fields.
 */
#include "view/map/CBaseEntity.h"

#include "view/map/BattleContext.h"

#include "engine/Log.h"

// Each reference is bound once, during static initialisation, to a field of the context object.
// When the context fills or resets that field, the change shows here without any rebinding.
engine::RefPtr<engine::Array>& CBaseEntity::m_pMilitary = BattleContext::Get().m_pMilitary;
engine::RefPtr<engine::Array>& CBaseEntity::m_pEnemies = BattleContext::Get().m_pEnemies;
engine::RefPtr<engine::Array>& CBaseEntity::m_pMapItems = BattleContext::Get().m_pMapItems;
engine::RefPtr<engine::Array>& CBaseEntity::m_pBullets = BattleContext::Get().m_pBullets;
engine::RefPtr<engine::Array>& CBaseEntity::m_pEffects = BattleContext::Get().m_pEffects;
engine::RefPtr<engine::Array>& CBaseEntity::m_pDefense = BattleContext::Get().m_pDefense;
engine::RefPtr<engine::Array>& CBaseEntity::m_pEnemyDefense = BattleContext::Get().m_pEnemyDefense;
bool& CBaseEntity::m_bGameOver = BattleContext::Get().m_bGameOver;

namespace {

void add(engine::RefPtr<engine::Array>& list, CBaseEntity* entity) {
    if (list && entity) list->add(entity);
}

// The entity stays alive until the end of the call, whoever held it.
void remove(engine::RefPtr<engine::Array>& list, CBaseEntity* entity, bool detach) {
    if (!list || !entity) return;
    const engine::RefPtr<CBaseEntity> keep(entity);
    if (detach) entity->ReleaseAll();
    entity->ReleaseKeepObject();
    list->remove(entity);
}

void releaseMembers(engine::RefPtr<engine::Array>& list, const char* logName) {
    if (!list) return;
    // The loop walks a copy because the release hooks run the entity's own code, which may change
    // the list. A removal on the way then neither shifts the indexes nor frees a member still to
    // be visited.
    const std::vector<engine::RefPtr<engine::Ref>> members = list->snapshot();
    for (std::size_t i = 0; i < members.size(); ++i) {
        auto* entity = static_cast<CBaseEntity*>(members[i].get());
        entity->ReleaseKeepObject();
        entity->ReleaseAll();
        // The list and this loop's copy hold two references.
        if (logName && entity->referenceCount() > 2) {
            // The loop's own copy is left out of the logged figure: a count of 3 is logged as 2,
            // the list and one other holder.
            engine::Log::info("%s (%zu) ref = %u", logName, i, entity->referenceCount() - 1);
        }
    }
    // Emptying comes before the reset, so the members are let go even if something else still
    // holds the array.
    list->removeAll();
    list.reset();
}

}  // namespace

bool CBaseEntity::PlayAnim(const std::string& name, int actId, bool loop) {
    CBaseAnimSprite::PlayAnim(name, actId, loop);
    return true;
}

bool CBaseEntity::PlayMyAnim(const std::string& name, const std::string& sheet, int frameCount, int anchorX,
                             int anchorY, int actId, bool loop) {
    CBaseAnimSprite::PlayMyAnim(name, sheet, frameCount, anchorX, anchorY, actId, loop);
    return true;
}

void CBaseEntity::SetFaceDir(FaceDir dir) {
    m_eFaceDir = dir;
    // Without a sprite only the facing is recorded, and nothing is mirrored by this call.
    if (GetSprite()) FlipX(dir != FACE_RIGHT);
}

void CBaseEntity::ResetAllSet() { BattleContext::Get().BeginBattle(); }

void CBaseEntity::DestroyAllSet() {
    BattleContext& context = BattleContext::Get();
    // After an earlier teardown the list pointers are empty. The m_pEnemyDefense calls below make
    // no null test of their own and rely on this return.
    if (!context.IsRunning()) return;
    releaseMembers(context.m_pMapItems, nullptr);
    releaseMembers(context.m_pBullets, nullptr);
    releaseMembers(context.m_pEffects, nullptr);
    releaseMembers(context.m_pDefense, nullptr);
    context.m_pEnemyDefense->removeAll();
    context.m_pEnemyDefense.reset();
    // Units go last, once the listed projectiles and effects have dropped the targets and
    // launchers they hold, so those holds no longer show in the logged counts.
    releaseMembers(context.m_pEnemies, "enemy");
    releaseMembers(context.m_pMilitary, "military");
    context.EndBattle();
}

void CBaseEntity::AddMilitary(CBaseEntity* entity) { add(m_pMilitary, entity); }
void CBaseEntity::AddEnemy(CBaseEntity* entity) { add(m_pEnemies, entity); }
void CBaseEntity::AddMapItems(CBaseEntity* entity) { add(m_pMapItems, entity); }
void CBaseEntity::AddBullet(CBaseEntity* entity) { add(m_pBullets, entity); }
void CBaseEntity::AddEffect(CBaseEntity* entity) { add(m_pEffects, entity); }

void CBaseEntity::RemoveMilitary(CBaseEntity* entity) { remove(m_pMilitary, entity, true); }
void CBaseEntity::RemoveEnemy(CBaseEntity* entity) { remove(m_pEnemies, entity, true); }
void CBaseEntity::RemoveMapItems(CBaseEntity* entity) { remove(m_pMapItems, entity, true); }
void CBaseEntity::RemoveBullet(CBaseEntity* entity) { remove(m_pBullets, entity, true); }
void CBaseEntity::RemoveEffect(CBaseEntity* entity) { remove(m_pEffects, entity, true); }

// With detach false, ReleaseAll is skipped but ReleaseKeepObject still runs: the unit lets go of
// its targets while staying on the field.
void CBaseEntity::removeEnemyFromList(CBaseEntity* entity) { remove(m_pEnemies, entity, false); }
void CBaseEntity::removeMilitaryFromList(CBaseEntity* entity) { remove(m_pMilitary, entity, false); }
