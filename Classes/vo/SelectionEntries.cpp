/*
 * Builds selection entries by joining two tables: the level-up entry gives the icon and role, the
 * row of the requested level the numbers. Every lookup is checked before anything is allocated, so
 * a null result leaves nothing to release.
 */
#include "vo/SelectionEntries.h"

#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/CKrLevelUpInfo.h"
#include "krDataInfo/CKrUpCharacter.h"
#include "krDataInfo/CKrUpSkill.h"
#include "vo/SkillIconVO.h"
#include "vo/SoldierIconVO.h"

SoldierIconVO* NewSoldierEntry(int id, int level) {
    const CAllInfoData* data = CAllInfoData::instance();
    const CKrLevelUpInfo* info = data->GetLevelUpDataInfo(id);
    if (!info || !data->GetUpCharacterDataInfo(id)) return nullptr;
    const CKrUpCharacter* row = data->GetUpCharacter(id, level);
    if (!row) return nullptr;
    // The level itself is not stored, only its cooldown and cost, so another level needs a new
    // entry.
    auto* entry = new SoldierIconVO();
    entry->id = id;
    entry->iconName = info->m_strIcon;
    entry->roleType = info->m_iRoleType;
    entry->callCooldown = row->GetValue(CKrUpCharacter::CALL_COOLDOWN);
    entry->callCost = row->GetValue(CKrUpCharacter::CALL_COST);
    return entry;
}

SkillIconVO* NewSkillEntry(int id, int level) {
    const CAllInfoData* data = CAllInfoData::instance();
    const CKrLevelUpInfo* info = data->GetLevelUpDataInfo(id);
    if (!info || !data->GetUpSkillDataInfo(id)) return nullptr;
    const CKrUpSkill* row = data->GetUpSkill(id, level);
    if (!row) return nullptr;
    // Unlike a soldier entry, this one keeps its level beside the cooldown taken from that level's
    // row.
    auto* entry = new SkillIconVO();
    entry->id = id;
    entry->iconName = info->m_strIcon;
    entry->level = level;
    entry->cooldown = row->GetParam(1);
    return entry;
}
