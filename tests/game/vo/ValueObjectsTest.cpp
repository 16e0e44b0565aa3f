// The value objects carried between the profile, the battle model, the store and the online features.
#include "vo/DialPrizeVO.h"
#include "vo/DialSelfPrizeVO.h"
#include "vo/ExchangeVO.h"
#include "vo/PrizeItemVO.h"
#include "vo/SkillIconVO.h"
#include "vo/SoldierIconVO.h"

#include <gtest/gtest.h>

// The setter takes any int, but the getter is true for 1 alone. The case with 2 is what tells this
// rule from a plain non-zero test.
TEST(ValueObjects, OnlyTheValueOneMarksADiscount) {
    ExchangeVO entry;
    entry.setDiscount(2);
    EXPECT_FALSE(entry.isDisCount());
    entry.setDiscount(1);
    EXPECT_TRUE(entry.isDisCount());
    entry.setDiscount(0);
    EXPECT_FALSE(entry.isDisCount());
}

TEST(ValueObjects, ProductIdIsEmptyUntilSetAndKeptAfterThePoolDrains) {
    ExchangeVO entry;
    // Before a set the getter gives an empty C string, not null, so callers can compare it
    // directly.
    EXPECT_STREQ(entry.getProductID(), "");
    {
        // The pool drains at the closing brace and text dies with it, so the check after the block
        // passes only if the entry keeps the characters itself.
        engine::AutoreleasePool::Scope scope;
        std::string text = "com.korvath.gold60";
        entry.setProductID(text);
    }
    EXPECT_STREQ(entry.getProductID(), "com.korvath.gold60");
}

TEST(ValueObjects, ACopiedSoldierIconIsIndependentOfItsSource) {
    SoldierIconVO source;
    source.id = 1003;
    source.iconName = "icon1003";
    source.roleType = 3;
    source.callCost = 45;
    source.callCooldown = 8;
    // adopt takes over the reference that copy() returns without adding one, hence the count of
    // exactly 1 on the next line.
    engine::RefPtr<SoldierIconVO> copy = engine::RefPtr<SoldierIconVO>::adopt(source.copy());
    EXPECT_EQ(copy->referenceCount(), 1u);
    EXPECT_EQ(copy->roleType, 3);
    EXPECT_EQ(copy->callCost, 45);
    EXPECT_EQ(copy->iconName, "icon1003");
    copy->callCost = 1;
    EXPECT_EQ(source.callCost, 45);

    SkillIconVO skill;
    skill.id = 10002;
    skill.level = 4;
    skill.cooldown = 21;
    engine::RefPtr<SkillIconVO> skillCopy = engine::RefPtr<SkillIconVO>::adopt(skill.copy());
    EXPECT_EQ(skillCopy->level, 4);
    EXPECT_EQ(skillCopy->cooldown, 21);
}

TEST(ValueObjects, PrizeTextsOutliveTheTextsTheyWereMadeFrom) {
    // These are declared outside the block so that they hold the objects after the pool, which
    // owns what create() returned, has drained.
    engine::RefPtr<DialSelfPrizeVO> won;
    engine::RefPtr<DialPrizeVO> slot;
    engine::RefPtr<PrizeItemVO> prize;
    {
        engine::AutoreleasePool::Scope scope;
        std::string time = "2026-12-31 09:00";
        std::string name = "金条x10";
        won = DialSelfPrizeVO::create(3, time, 12, 1, 0);
        slot = DialPrizeVO::create(4, name, 10, 90);
        prize = PrizeItemVO::create();
        prize->name = name;
        // The time text is 16 characters long, so this overwrites it with the same length. A value
        // object that merely pointed at the caller's text would now show x's.
        time.assign(16, 'x');
        name.clear();
    }
    EXPECT_EQ(won->time->getString(), "2026-12-31 09:00");
    EXPECT_EQ(won->obj, 1);
    EXPECT_EQ(slot->name->getString(), "金条x10");
    EXPECT_EQ(slot->amount, 10);  // the third argument is the amount
    EXPECT_EQ(slot->angle, 90);
    EXPECT_EQ(prize->name, "金条x10");
    EXPECT_EQ(prize->sign, 0);
}
