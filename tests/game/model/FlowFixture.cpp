/*
 * Gives each test a headless app with a running scene, and turns rows kept in memory into the
 * table files the game reads. A test first adds its rows, then calls LoadTables to write and load
 * them, and only then starts a battle on a layer made here. The game's singletons and static flags
 * outlive the fixture, so setup clears the mode flags and teardown ends the battle and unloads the
 * tables before the app goes away.
 */
#include "FlowFixture.h"

#include "app/CSingleton.h"
#include "app/GameConfig.h"
#include "engine/Director.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "krDataInfo/CAllInfoData.h"
#include "model/GameModel.h"
#include "net/CMyUtils.h"
#include "view/map/CBaseCharacter.h"
#include "view/map/CBaseEntity.h"
#include "view/map/CMainPlayer.h"
#include "view/map/FightLayer.h"
#include "vo/ConfigData.h"

#include <algorithm>

namespace flowtest {

void FlowFixture::SetUp() {
    m_app = std::make_unique<testsupport::HeadlessApp>();
    CMyUtils::Instance();
    m_app->director().runWithScene(engine::Scene::create());
    // These are static, so a test that set one would otherwise pass it on to the next.
    GameConfig::IsEndlessMode = GameConfig::IsRushMode = GameConfig::IsAttackMode = false;
    CBaseEntity::m_bGameOver = false;
}

void FlowFixture::TearDown() {
    GameModel::GetInstance()->ReleaseFightMap();
    CSingleton<CAllInfoData>::instance()->Unload();
    m_app.reset();
}

void FlowFixture::LoadTables(int regen, int ceiling, int healRate) {
    // Built anew on each call, while the battle, endless and unit rows are members that pile up. A
    // test that loads twice with other levels must reset battles() first.
    KrdBytes upSkill = KrdBytes::withHeader();
    // Up-skill rows: id (field 1), level (5), parameter n (6 + n).
    if (m_upgradeRows) {
        upSkill.row(krd::kUpSkill, {{1, GameConfig::SKILL_FIGHT_POINT}, {5, 1}, {6 + 10, regen}, {6 + 11, ceiling}});
        upSkill.row(krd::kUpSkill, {{1, GameConfig::SKILL_RECOVER_BOLLD}, {5, 1}, {6 + 2, healRate}});
    }
    const testsupport::TempDir& resources = m_app->resources();
    resources.write("data/UpSkill.KRD", upSkill.text());
    resources.write("data/BattleAndLevel.KRD", m_battles.text());
    resources.write("data/Endless.KRD", m_endless.text());
    resources.write("data/UpCharacter.KRD", m_units.text());
    resources.write("data/LevelUpInfo.KRD", m_levelUp.text());
    CAllInfoData* data = CSingleton<CAllInfoData>::instance();
    data->Unload();
    // A failed assertion leaves only this function; the calling test carries on with whatever was
    // loaded.
    ASSERT_TRUE(data->Load());
    ConfigData::GetInstance()->InitConfig();
}

// Only the first row names the battle, the level and the start points; rows after it carry just
// their group. Two ids thus give one full row and one short one.
void FlowFixture::AddSimpleLevel(int startPoints, std::initializer_list<int> groupIds, int battle, int level) {
    bool first = true;
    for (int id : groupIds) {
        std::map<int, int32_t> row{{F_GROUP, id}, {F_UNIT, 2001}, {F_UNIT_LEVEL, 1}};
        if (first) {
            row.insert({{F_BATTLE, battle}, {F_LEVEL, level}, {F_START_POINTS, startPoints}});
            first = false;
        }
        m_battles.row(krd::kBattleAndLevel, row);
    }
    // With no groups the level still needs a row, or it would not exist at all.
    if (first) m_battles.row(krd::kBattleAndLevel, {{F_BATTLE, battle}, {F_LEVEL, level}, {F_START_POINTS, startPoints}});
}

void FlowFixture::AddUnit(int id, int blood, int speed, int range, bool owned) {
    // Up-character rows: id (field 1), level (5), value n (6 + n).
    m_units.row(krd::kUpCharacter, {{1, id}, {5, 1}, {6 + 1, id}, {6 + 3, blood}, {6 + 7, speed}, {6 + 8, range}});
    // Unlocked at honour 0, so a new profile holds it at level 1.
    if (owned) m_levelUp.row(krd::kLevelUp, {{1, id}, {3, 1}, {5, 1}, {7, 0}});
}

FightLayer* FlowFixture::RunningBattlefield() {
    FightLayer* layer = NewBattlefield();
    layer->showBg();
    layer->logicRun();
    return layer;
}

CBaseCharacter* FlowFixture::Spawn(FightLayer* layer, int unitId, float x, float y, int side, int kind) {
    const bool hero = side == CBaseCharacter::SIDE_HERO;
    // A hero of the test's own replaces the one the battlefield built.
    if (CMainPlayer* built = layer->GetMainPlayer(); hero && built) CBaseEntity::RemoveMilitary(built);
    // The hero must be created as a CMainPlayer, since the cast near the end relies on it.
    CBaseCharacter* unit = hero ? CMainPlayer::create() : CBaseCharacter::create();
    unit->SetKind(static_cast<CBaseCharacter::CharKind>(kind));
    unit->LoadSetting(unitId, 1);
    unit->SetSide(static_cast<CBaseCharacter::CharSide>(side));
    unit->setPosition(x, y);
    unit->SetDefaultY(static_cast<int>(y));
    layer->getMapLayer()->addChild(unit, 0, unit->GetUniqueID());
    if (side == CBaseCharacter::SIDE_ENEMY)
        CBaseEntity::AddEnemy(unit);
    else
        CBaseEntity::AddMilitary(unit);
    // The hero the layer built has left the list, so the layer's pointer has to move to the new
    // one.
    if (hero) layer->m_pMainPlayer = static_cast<CMainPlayer*>(unit);
    return unit;
}

FightLayer* FlowFixture::NewBattlefield() {
    FightLayer* layer = FightLayer::create();
    m_app->director().getRunningScene()->addChild(layer);
    return layer;
}

// Counts exact name matches in everything the trace holds when called.
int FlowFixture::Count(const std::string& notification) const {
    const auto& trace = engine::NotificationCenter::getInstance().trace();
    return static_cast<int>(std::count(trace.begin(), trace.end(), notification));
}

}  // namespace flowtest
