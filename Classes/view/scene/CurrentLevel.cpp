/*
 * Turns the game mode and the profile's current choice into a battle and level pair, and that pair
 * into its catalogue record. Rush mode wins over the choice, and endless mode is not looked at
 * here.
 */
#include "view/scene/CurrentLevel.h"

#include "app/GameConfig.h"
#include "krDataInfo/CAllInfoData.h"
#include "vo/ConfigData.h"

LevelRef currentLevelRef() {
    const ConfigData* profile = ConfigData::GetInstance();
    if (GameConfig::IsRushMode) return {GameConfig::RUSH_BATTLE_ID, profile->getLevelRushID()};
    const int choice = int(profile->getCurChoose());
    if (choice < 1) return {};
    return {ConfigData::GetWarId(choice), ConfigData::GetCurWarChapter(choice)};
}

const CKrLevelInfo* currentLevelRecord() {
    const CAllInfoData* data = CAllInfoData::instance();
    const LevelRef ref = currentLevelRef();
    if (const CKrLevelInfo* record = data->GetBattleLevelDataInfo(ref.battle, ref.level)) return record;
    return data->GetBattleLevelDataInfo(1, 1);
}
