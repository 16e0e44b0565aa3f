// The whole content pack, headless: every act of every unit, with its event chain run against a
// target, and every animation of the texture table, without one missing-resource box or file.
#include "support/ContentPack.h"
#include "support/HeadlessApp.h"
#include "support/HeadlessServices.h"

#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/CKrCharacterInfo.h"
#include "krDataInfo/CKrTextureInfo.h"
#include "krDataInfo/CKrUpCharacterInfo.h"
#include "view/map/BaseEffect.h"
#include "view/map/BattleContext.h"
#include "view/map/CAnimationCache.h"
#include "view/map/CBaseCharacter.h"
#include "view/map/CMainPlayer.h"
#include "view/map/Enemy.h"
#include "view/map/GanSiDui.h"
#include "view/map/GuoShuDaShi.h"
#include "view/map/MoTuoBing.h"
#include "view/map/SKill_FeiTianShenWang.h"
#include "view/map/SKill_KongZhongDaJi.h"
#include "view/map/Skill_QingQiuZhiYuan.h"
#include "view/map/Skill_RanShaoDan.h"
#include "view/map/Skill_TuJiDui.h"
#include "view/map/Skill_ZhanShenNuHou.h"
#include "view/map/SpecialRoleFactory.h"
#include "view/map/YiJi.h"

#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/MessageBox.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

namespace {

// Upper end of the id scan below. Ids without a record are passed over, so gaps cost next to
// nothing, but a unit numbered higher than this would not be played.
constexpr int kLastUnitId = 12000;

class FullPackTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The root has to be set before the tables are loaded, since they are read from the pack.
        engine::FileUtils::getInstance().setResourceRoot(testsupport::ContentPackFolder());
        ASSERT_TRUE(CAllInfoData::instance()->Load());
        engine::Scene* scene = engine::Scene::create();
        m_map = engine::Layer::create();
        scene->addChild(m_map.get());
        // The scene has to be running, or the map's children would get no frames and no animation
        // would move.
        m_app.director().runWithScene(scene);
        BattleContext::Get().BeginBattle(3);
        // Clears whatever loading and setting up left behind, so the checks speak for the playing
        // alone.
        engine::MessageBoxes::clearRecords();
        engine::FileUtils::getInstance().clearMissingResources();
    }
    // Units and effects go first, then the cached animations, and last the tables whose records
    // they work with.
    void TearDown() override {
        CBaseEntity::DestroyAllSet();
        CAnimationCache::Destroy();
        CAllInfoData::instance()->Unload();
    }

    // Puts a unit on the map ready to fight. A caller that needs a subclass makes the object
    // itself and passes it in; otherwise a plain character is made. Enemies face left and go into
    // the enemy list; the others, the hero included, face right and go into the military list.
    CBaseCharacter* unit(int id, float x, CBaseCharacter::CharSide side, CBaseCharacter* u = nullptr) {
        if (!u) u = CBaseCharacter::create();
        u->LoadSetting(id, 1);
        u->SetSide(side);
        const auto face = side == CBaseCharacter::SIDE_ENEMY ? CBaseEntity::FACE_LEFT : CBaseEntity::FACE_RIGHT;
        u->SetCampDir(face);
        u->SetFaceDir(face);
        u->setPosition(x, 320);
        m_map->addChild(u);
        if (side == CBaseCharacter::SIDE_ENEMY) CBaseEntity::AddEnemy(u);
        else CBaseEntity::AddMilitary(u);
        return u;
    }

    // Members are built in this order and destroyed in reverse. The services need the app, so it
    // comes first, and the map is released while the app still exists.
    testsupport::HeadlessApp m_app;
    testsupport::HeadlessServices m_services{m_app};
    engine::RefPtr<engine::Layer> m_map;
};

TEST_F(FullPackTest, EveryActOfEveryUnitPlaysWithItsEventsAndNoResourceIsMissing) {
    CAllInfoData* data = CAllInfoData::instance();
    int acts = 0;
    for (int id = 1; id <= kLastUnitId; ++id) {
        if (!data->GetUpCharacter(id, 1)) continue;
        // Ids from 2000 to 2999 fight as enemies, all others as soldiers. This decides the facing
        // and which kind of target the unit gets.
        const bool enemy = id >= 2000 && id < 3000;
        const auto side = enemy ? CBaseCharacter::SIDE_ENEMY : CBaseCharacter::SIDE_SOLDIER;
        const auto other = enemy ? CBaseCharacter::SIDE_SOLDIER : CBaseCharacter::SIDE_ENEMY;
        // Held here because a unit may leave the map during one of its acts, and the loop still
        // needs it for the next.
        const engine::RefPtr<CBaseCharacter> actor(unit(id, 1000, side));
        const CKrCharacterInfo* art = actor->GetKrCharacterInfo();
        ASSERT_NE(art, nullptr) << "unit " << id;
        // Acts are numbered from 1, the last one included.
        for (int act = 1; act <= art->GetActCount(); ++act) {
            if (art->GetActTextureId(act) <= 0) continue;
            SCOPED_TRACE("unit " + std::to_string(id) + " act " + std::to_string(act));
            // A new target for each act, since the one before may have died. It stands 100 in
            // front of the actor at 1000: at 900 for an enemy, which faces left, and at 1100 for a
            // soldier.
            const engine::RefPtr<CBaseCharacter> target(unit(enemy ? 1001 : 2001, enemy ? 900 : 1100, other));
            actor->SetAttackTarget(target.get());
            actor->onAttackCD();
            actor->PlayActById(act);
            // Time for the act to play and for what its events launch to arrive.
            m_app.advance(3.0);
            ++acts;
            // The text after the check is built only when the check fails, so front() isn't called
            // on an empty list. Clearing the records afterwards ties a box to the act that raised
            // it.
            EXPECT_TRUE(engine::MessageBoxes::records().empty())
                << engine::MessageBoxes::records().front().title << ": " << engine::MessageBoxes::records().front().text;
            engine::MessageBoxes::clearRecords();
            // The actor lets go of its target and returns to idle, so that the next act starts
            // from the same state.
            actor->SetAttackTarget(nullptr);
            actor->SetCharState(CBaseCharacter::STATE_IDLE);
            // A unit is in one of the two lists. Taking it out of both saves asking for its side.
            CBaseEntity::RemoveEnemy(target.get());
            CBaseEntity::RemoveMilitary(target.get());
        }
        CBaseEntity::RemoveEnemy(actor.get());
        CBaseEntity::RemoveMilitary(actor.get());
    }
    // Guards against a pass for want of work: with an empty pack the loop would skip every id and
    // no check would fail.
    EXPECT_GT(acts, 100);
    EXPECT_TRUE(engine::FileUtils::getInstance().missingResources().empty())
        << engine::FileUtils::getInstance().missingResources().front();
}

TEST_F(FullPackTest, EveryAnimationOfTheTextureTablePlaysToItsEnd) {
    CAllInfoData* data = CAllInfoData::instance();
    int played = 0;
    for (const auto& entry : *data->GetAllTextureID()) {
        const CKrTextureInfo* record = data->GetTextureDataInfo(entry.first);
        ASSERT_NE(record, nullptr);
        SCOPED_TRACE(record->m_strAnimName);
        BaseEffect* effect = BaseEffect::create();
        effect->PlayAnim(record->m_strAnimName, 0, false);
        // The effects are started one after another with no frame between them, so they all play
        // at once and one wait covers the whole table.
        effect->PlayOnce(m_map.get(), true);
        ++played;
    }
    m_app.advance(4.0);
    EXPECT_GT(played, 100);
    EXPECT_TRUE(engine::MessageBoxes::records().empty())
        << engine::MessageBoxes::records().front().title << ": " << engine::MessageBoxes::records().front().text;
    EXPECT_EQ(CBaseEntity::m_pEffects->count(), 0u) << "every one-shot ended and removed itself";
    EXPECT_TRUE(engine::FileUtils::getInstance().missingResources().empty())
        << engine::FileUtils::getInstance().missingResources().front();
}

TEST_F(FullPackTest, EverySkillAndSpecialRolePlaysItsShowWithoutAMissingResource) {
    // Made as the main player and handed to unit(), because useSkill is called on that class.
    CMainPlayer* hero = CMainPlayer::create();
    unit(9001, 1000, CBaseCharacter::SIDE_HERO, hero);
    // Three new enemies ahead of the hero. It is called again before each show, since the last one
    // may have killed those standing there.
    const auto enemies = [this] {
        for (float x : {1100.f, 1200.f, 1400.f}) unit(2001, x, CBaseCharacter::SIDE_ENEMY, Enemy::create());
    };
    enemies();
    hero->useSkill();
    m_app.advance(2);
    // Functions rather than objects, so each skill is made just before its turn. The return type
    // is written out because every create() returns a type of its own.
    const std::vector<BaseSkill* (*)()> skills = {
        []() -> BaseSkill* { return SKill_FeiTianShenWang::create(); }, []() -> BaseSkill* { return Skill_QingQiuZhiYuan::create(); },
        []() -> BaseSkill* { return Skill_TuJiDui::create(); },        []() -> BaseSkill* { return Skill_RanShaoDan::create(); },
        []() -> BaseSkill* { return Skill_ZhanShenNuHou::create(); },  []() -> BaseSkill* { return SKill_KongZhongDaJi::create(); }};
    for (BaseSkill* (*make)() : skills) {
        // Held past the skill's own end, as destory() is called on it whether or not it has
        // finished by then.
        const engine::RefPtr<BaseSkill> skill(make());
        enemies();
        skill->trigger(hero);
        m_app.advance(8);
        skill->destory();
    }
    for (int id : {2017, 2018, 2019}) {
        const engine::RefPtr<Enemy> role(SpecialRoleFactory::getSpecialEnemy(id));  // held past its leaving
        ASSERT_NE(role, nullptr);
        unit(id, 1300, CBaseCharacter::SIDE_ENEMY, role.get());
        role->PlayActById(CBaseCharacter::ACT_IDLE);
        // Moved close to the hero after the idle act has begun, so that the steps below run with
        // an opponent near.
        role->setPositionX(1050);
        for (int f = 0; f < 240; ++f) {
            // No battlefield layer runs in this test, so the role's update is called by hand for
            // 240 frames, or 4 s. The small hit in the eleventh frame adds its reaction to being
            // hurt.
            role->Update(0);
            if (f == 10) role->beHurt(1);
            m_app.step(1);
        }
    }
    CSoldier* master = SpecialRoleFactory::getSpeicialSoldier(1008);
    ASSERT_NE(master, nullptr);
    enemies();
    unit(1008, 1050, CBaseCharacter::SIDE_SOLDIER, master);
    master->PlayActById(CBaseCharacter::ACT_WALK);
    m_app.advance(4);
    EXPECT_TRUE(engine::MessageBoxes::records().empty())
        << engine::MessageBoxes::records().front().title << ": " << engine::MessageBoxes::records().front().text;
    EXPECT_TRUE(engine::FileUtils::getInstance().missingResources().empty())
        << engine::FileUtils::getInstance().missingResources().front();
}

}  // namespace
