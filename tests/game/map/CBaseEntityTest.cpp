// The shared object lists: reset and release, removal with and without leaving the field, list
// operations outside a battle, and the facing.
#include "BattleFixture.h"

#include "view/map/BattleContext.h"
#include "view/map/CBaseEntity.h"

namespace battletest {
namespace {

// Counts what it was told to let go of.
class KeepProbe : public CBaseEntity {
public:
    static KeepProbe* create() { return engine::createAutoreleased<KeepProbe>(); }
    // Takes the place of the real release hook, so a count of 2 would mean that an entity was let
    // go twice.
    void ReleaseKeepObject() override { ++released; }
    int released = 0;
};

// Puts probes on the map, moves them through the shared static lists of CBaseEntity and tells from
// the release count, the parent and the running actions what each operation did. The lists belong
// to the battle and not to an entity, so a test that needs the state outside a battle destroys
// them first.
class CBaseEntityTest : public BattleFixture {
protected:
    void SetUp() override {
        texture(1, "p201_idle", 4);
        load();
    }
    // The parent and the running animation are there to be lost: tests read them to see whether an
    // operation detached or stopped the entity.
    KeepProbe* onField() {
        KeepProbe* entity = KeepProbe::create();
        map()->addChild(entity);
        entity->PlayAnim("p201_idle", 1, true);
        return entity;
    }
};

TEST_F(CBaseEntityTest, DestroyAllSetReleasesEveryListOnceAndThenDoesNothing) {
    // Held by RefPtr because DestroyAllSet() ends the hold of the lists and the map, and the
    // entities are still inspected afterwards.
    engine::RefPtr<KeepProbe> enemy = onField(), soldier = onField(), drop = onField(), effect = onField();
    CBaseEntity::AddEnemy(enemy.get());
    CBaseEntity::AddMilitary(soldier.get());
    CBaseEntity::AddMapItems(drop.get());
    CBaseEntity::AddEffect(effect.get());
    CBaseEntity::DestroyAllSet();
    app().step(1);  // drains the creation's autorelease
    for (KeepProbe* entity : {enemy.get(), soldier.get(), drop.get(), effect.get()}) {
        EXPECT_EQ(entity->released, 1);
        EXPECT_EQ(entity->getParent(), nullptr);
        EXPECT_EQ(entity->GetSprite()->numberOfRunningActions(), 0u);
        EXPECT_EQ(entity->referenceCount(), 1u) << "only this test holds it now";
    }
    EXPECT_EQ(CBaseEntity::m_pEnemies, nullptr);
    EXPECT_FALSE(BattleContext::Get().IsRunning());
    CBaseEntity::DestroyAllSet();
    EXPECT_EQ(enemy->released, 1);
}

TEST_F(CBaseEntityTest, ListOperationsOutsideABattleDoNothing) {
    // Ends the battle first, so each call below has to return before it touches the release hook
    // or the parent.
    CBaseEntity::DestroyAllSet();
    engine::RefPtr<KeepProbe> entity = onField();
    CBaseEntity::AddEnemy(entity.get());
    CBaseEntity::RemoveEnemy(entity.get());
    CBaseEntity::removeMilitaryFromList(entity.get());
    CBaseEntity::AddEffect(entity.get());
    CBaseEntity::RemoveEffect(entity.get());
    EXPECT_EQ(entity->released, 0);
    EXPECT_EQ(entity->getParent(), map()) << "nothing touched it";
}

TEST_F(CBaseEntityTest, ResetAllSetEmptiesTheListsButLeavesTheUnitsRunning) {
    engine::RefPtr<KeepProbe> enemy = onField();
    CBaseEntity::AddEnemy(enemy.get());
    CBaseEntity::m_bGameOver = true;
    CBaseEntity::ResetAllSet();
    // The list object itself stays, only empty; DestroyAllSet() leaves a null pointer here
    // instead.
    EXPECT_EQ(CBaseEntity::m_pEnemies->count(), 0u);
    EXPECT_FALSE(CBaseEntity::m_bGameOver);
    EXPECT_EQ(enemy->getParent(), map());
    EXPECT_GT(enemy->GetSprite()->numberOfRunningActions(), 0u);
    EXPECT_EQ(enemy->released, 0);
}

TEST_F(CBaseEntityTest, RemovalLeavesTheFieldOnlyForGood) {
    struct Case {
        const char* what;
        void (*remove)(CBaseEntity*);
        bool military;
        bool staysOnField;
    };
    // Both kinds of removal call the release hook once; only the FromList forms leave the unit on
    // the map.
    const Case cases[] = {
        {"RemoveEnemy", &CBaseEntity::RemoveEnemy, false, false},
        {"removeEnemyFromList", &CBaseEntity::removeEnemyFromList, false, true},
        {"RemoveMilitary", &CBaseEntity::RemoveMilitary, true, false},
        {"removeMilitaryFromList", &CBaseEntity::removeMilitaryFromList, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A plain pointer will do: no frame runs inside the loop, so the creation's autorelease
        // still holds the entity after its removal.
        KeepProbe* entity = onField();
        if (c.military) CBaseEntity::AddMilitary(entity);
        else CBaseEntity::AddEnemy(entity);
        const engine::RefPtr<engine::Array>& list = c.military ? CBaseEntity::m_pMilitary : CBaseEntity::m_pEnemies;
        c.remove(entity);
        EXPECT_FALSE(list->contains(entity));
        EXPECT_EQ(entity->released, 1);
        EXPECT_EQ(entity->getParent() != nullptr, c.staysOnField);
    }
}

TEST_F(CBaseEntityTest, FacingLeftMirrorsThePictureOnceAndTheHomeFacingLeavesItAlone) {
    KeepProbe* entity = onField();
    entity->SetCampDir(CBaseEntity::FACE_LEFT);
    EXPECT_FALSE(entity->GetSprite()->isFlipX());
    entity->SetFaceDir(CBaseEntity::FACE_LEFT);
    // Saved after the first turn to the left. Mirroring the anchor again on a repeated call, say
    // from 0.3 to 0.7 and back to 0.3, would shift the picture.
    const float mirrored = entity->GetSprite()->getAnchorPoint().x;
    entity->SetFaceDir(CBaseEntity::FACE_LEFT);
    EXPECT_TRUE(entity->GetSprite()->isFlipX());
    EXPECT_FLOAT_EQ(entity->GetSprite()->getAnchorPoint().x, mirrored);
    entity->SetFaceDir(CBaseEntity::FACE_RIGHT);
    EXPECT_FALSE(entity->GetSprite()->isFlipX());
}

TEST_F(CBaseEntityTest, EntityPlaysReportTrueEvenWhenRefused) {
    KeepProbe* entity = onField();
    EXPECT_TRUE(entity->PlayAnim("p201_idle", 1, true)) << "the same running act";
    // No such picture was registered, so a result of true says nothing about whether an animation
    // started.
    EXPECT_TRUE(entity->PlayAnim("missing", 2, true));
}

TEST_F(CBaseEntityTest, EachBattleDrawsItsOwnSeedAndAFixedSeedReplays) {
    BattleContext& context = BattleContext::Get();
    context.BeginBattle(99);
    const uint32_t first = context.Outcome().nextU32();
    context.Cosmetic().nextU32();
    context.BeginBattle(99);
    // Two draws come before the outcome this time; with one shared generator it would be the third
    // number of seed 99 instead of the first.
    context.Cosmetic().nextU32();
    context.Cosmetic().nextU32();
    EXPECT_EQ(context.Outcome().nextU32(), first) << "cosmetic draws never shift outcomes";
    context.BeginBattle();
    const uint64_t a = context.Seed();
    context.BeginBattle();
    EXPECT_NE(context.Seed(), a);
}

}  // namespace
}  // namespace battletest
