/*
 * Maps unit ids to the classes that play them, one function for each side.
 */
#include "view/map/SpecialRoleFactory.h"

#include "app/GameConfig.h"
#include "view/map/GanSiDui.h"
#include "view/map/GuoShuDaShi.h"
#include "view/map/MoTuoBing.h"
#include "view/map/YiJi.h"

Enemy* SpecialRoleFactory::getSpecialEnemy(int id) {
    switch (id) {
    case GameConfig::SPECIAL_GanSiDui: return GanSiDui::create();
    case GameConfig::SPECIAL_MoTuoBing: return MoTuoBing::create();
    case GameConfig::SPECIAL_YiJi: return YiJi::create();
    default: return nullptr;
    }
}

// The enemy ids give null here as well, so the caller must ask on the side the unit belongs to.
CSoldier* SpecialRoleFactory::getSpeicialSoldier(int id) {
    return id == GameConfig::SPECIAL_GuoShuDaShi ? GuoShuDaShi::create() : nullptr;
}
