/*
 * Pins the event names and the state of freshly created events. Names are stored as plain
 * pointers, and some events start without one, which the sender must then fill in. The autorelease
 * scopes bound the lifetime of the events each test creates.
 */
#include "app/events/BossNotifyEvent.h"
#include "app/events/FightPointIncreaseEvent.h"
#include "app/events/TownSceneEvent.h"
#include "app/events/WaveEnemyShoweEvent.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(Events, NameConstants) {
    EXPECT_STREQ(TownSceneEvent::TOUCH_ATTACK_BTN, "touchAttackBtn");
    EXPECT_STREQ(TownSceneEvent::TOUCH_DEFENCE_BTN, "touchDefenceBtn");
    EXPECT_STREQ(WaveEnemyShoweEvent::ONE_WAVE_ENEMY_SHOW, "oneWaveEnemy");
    EXPECT_STREQ(BossNotifyEvent::BOSS_NOTIFY, "bossNotify");
    EXPECT_STREQ(BossNotifyEvent::Boss_COMING, "bossComing");
}

TEST(Events, FightPointEventCarriesItsNameFromBirth) {
    engine::AutoreleasePool::Scope pool;
    // EXPECT_EQ on two char pointers compares addresses, so the event must hold the constant
    // itself, not equal text.
    EXPECT_EQ(FightPointIncreaseEvent::create()->eventName, FightPointIncreaseEvent::UPDATE_POINT);
    EXPECT_STREQ(FightPointIncreaseEvent::UPDATE_POINT, "updatePoint");
    EXPECT_EQ(TownSceneEvent::create()->eventName, nullptr);
}

TEST(Events, BossComingCarriesAnEmptyName) {
    engine::AutoreleasePool::Scope pool;
    BossNotifyEvent* event = BossNotifyEvent::create();
    event->eventName = BossNotifyEvent::Boss_COMING;
    EXPECT_STREQ(event->bossName, "");
}

TEST(Events, BossNameIsCutTo199Bytes) {
    engine::AutoreleasePool::Scope pool;
    BossNotifyEvent* event = BossNotifyEvent::create();
    event->SetBossName(std::string(300, 'b'));
    // 300 bytes go in and 199 remain, followed by the terminator that strlen relies on.
    EXPECT_EQ(std::strlen(event->bossName), 199u);
    // A shorter name after a long one must leave no trailing b characters behind.
    event->SetBossName("鬼武者");
    EXPECT_STREQ(event->bossName, "鬼武者");
}

TEST(Events, TownSceneEventLogsItsDestruction) {
    testsupport::LogCapture log;
    {
        engine::AutoreleasePool::Scope pool;
        // The pool keeps the event alive until the scope closes, so the log is still empty on the
        // next line.
        TownSceneEvent::create();
        EXPECT_EQ(log.count("TownSceneEvent被销毁"), 0);
    }
    EXPECT_EQ(log.count("TownSceneEvent被销毁"), 1);
}
