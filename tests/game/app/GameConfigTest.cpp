/*
 * Pins the global game configuration: channel and payment values, start flags, boss id range,
 * story role labels, resource and notification names, and the lanes that characters are placed on.
 * Much of it is fixed text that is easy to alter by accident, so it is compared literally. The
 * lane tests script the random stream to make each draw predictable.
 */
#include "app/GameConfig.h"

#include "engine/Random.h"
#include "engine/Ref.h"

#include <gtest/gtest.h>

#include <string>

TEST(GameConfig, ChannelAndPaymentAtStart) {
    // Compares pointers: the current channel must be the constant itself. The line below checks
    // its text.
    EXPECT_EQ(GameConfig::CURRENT_APP_CHANLE, GameConfig::APP_CHANLE_SELF_RUN);
    EXPECT_STREQ(GameConfig::CURRENT_APP_CHANLE, "self-run");
    EXPECT_EQ(GameConfig::CURRENT_PAYMENT, GameConfig::PAYMENT_SELF_RUN);
    EXPECT_STREQ(GameConfig::CURRENT_PAYMENT, "短代支付");
}

TEST(GameConfig, FlagsStartFalse) {
    for (bool flag : {GameConfig::IsTeaching, GameConfig::IsEndlessMode, GameConfig::IsAttackMode,
                      GameConfig::IsRushMode, GameConfig::NeedUpdateFightData, GameConfig::IsCurWarNew,
                      GameConfig::LEVEL_RUSH_PANEL_SHOW, GameConfig::ENDLESS_PANEL_SHOW}) {
        EXPECT_FALSE(flag);
    }
    GameConfig::SetIsTeaching(true);
    EXPECT_TRUE(GameConfig::IsTeaching);
}

TEST(GameConfig, IsBossBounds) {
    // The four ids sit on both edges: 2024 to 2999 are bosses, with both ends included.
    EXPECT_FALSE(GameConfig::isBoss(2023));
    EXPECT_TRUE(GameConfig::isBoss(2024));
    EXPECT_TRUE(GameConfig::isBoss(2999));
    EXPECT_FALSE(GameConfig::isBoss(3000));
}

TEST(GameConfig, StoryRoleNames) {
    engine::AutoreleasePool::Scope pool;
    engine::String* label = GameConfig::getStoryRoleName(engine::String::create("role_beitiao"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "北条：");
    // The picture constant is itself a key, so a caller can pass it straight in to get the label.
    EXPECT_EQ(GameConfig::getStoryRoleName(GameConfig::storyRolePic_yiHe)->getString(), "百地平藏：");
    // Unknown, empty and null keys all return a null pointer, so a caller must check the result
    // before calling getString on it.
    EXPECT_EQ(GameConfig::getStoryRoleName(engine::String::create("role_nobody")), nullptr);
    EXPECT_EQ(GameConfig::getStoryRoleName(engine::String::create("")), nullptr);
    EXPECT_EQ(GameConfig::getStoryRoleName(nullptr), nullptr);
    EXPECT_EQ(GameConfig::storyNodeType_singleword->getString(), "singleword");
}

TEST(GameConfig, NamesKeepTheirSpelling) {
    struct Case {
        const char* name;
        const char* text;
    };
    // Name and text are misspelt independently, for example COMPELTE holds "complete" while
    // COMPLETE holds "Compelte". Tidying a text changes a runtime value, and this table makes that
    // fail.
    const Case cases[] = {
        {GameConfig::LEVEL_BEGIN_STORY_COMPELTE, "lvl_Begin_Story_complete"},
        {GameConfig::LEVEL_END_STORY_COMPLETE, "lvlEndStoryCompelte"},
        {GameConfig::BUY_SLIVER_OK, "buySliberOK"},
        {GameConfig::TIME_LINE_FINISH, "timeLineFIinish"},
        {GameConfig::CACHE_XML_ON_LOAD, "cacheXMlOnLoad"},
        {GameConfig::EXCHANGE_XML_FILE_URL, "exchange_andriod.xml"},
        {GameConfig::REQ_SING_RECORD, "Sign/signRecord"},
        {GameConfig::s_msqd, "sign/mrqd"},
        {GameConfig::dial_s_mask, "alphaBg.png"},
    };
    for (const Case& c : cases) EXPECT_STREQ(c.name, c.text);
}

TEST(GameConfig, ListServerUrlEndsInTheGamesFolder) {
    const std::string head = GameConfig::URL_HEAD();
    // "/korvath/" is 9 characters long, so this compares exactly the end of the address.
    EXPECT_EQ(head.substr(head.size() - 9), "/korvath/");
    EXPECT_NE(GameConfig::URL_HEAD_TC(), head);
}

TEST(GameConfig, RandomLanes) {
    // The scripted draws 0 to 4 map to lanes 40 apart, counting down: 360 - 40 * 4 = 200.
    engine::Random::stream("lanes").script({0, 1, 2, 3, 4});
    for (float expected : {360.0f, 320.0f, 280.0f, 240.0f, 200.0f}) EXPECT_FLOAT_EQ(GameConfig::GetRandomRolePosY(), expected);
    // The limited version draws from three values and uses only the lower lanes: 0 gives 280, 1
    // gives 240 and 2 gives 200.
    engine::Random::stream("lanes").script({0, 1, 2});
    for (float expected : {280.0f, 240.0f, 200.0f}) EXPECT_FLOAT_EQ(GameConfig::GetRandomLimitPosY(), expected);
    // The script is used up by now, so these are ordinary draws. Exact float comparison works
    // because the lane positions are whole numbers.
    for (int i = 0; i < 200; ++i) {
        const float y = GameConfig::GetRandomLimitPosY();
        EXPECT_TRUE(y == 280.0f || y == 240.0f || y == 200.0f) << y;
    }
}
