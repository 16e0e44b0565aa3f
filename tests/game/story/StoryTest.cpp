// The opening story, the level dialogues and the fail dialogue played with the content pack's
// tables: timers, taps, portraits, walking figures and the end notifications.
#include "../Teaching/TeachingFixture.h"

#include "app/GameConfig.h"
#include "engine/NotificationCenter.h"
#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/KrStoryData.h"
#include "krDataInfo/KrStoryInfo.h"
#include "view/story/EntryStory.h"
#include "view/story/LevelStory.h"
#include "vo/EndlessData.h"

#include <map>

using teachingtest::TeachingFixture;

namespace {

// Stories are added to the fixture's layer and moved on by taps or by advancing the app's clock.
// The tests read the current node, the dialogue's labels and portraits and the walking figures,
// and count the notifications posted at the end. The opening story takes its rows from the loaded
// tables as soon as it is created, while a level story begins when it is given its id.
class StoryTest : public TeachingFixture {
protected:
    void TearDown() override {
        // The flag is global and the fail story test sets it; clearing it here also covers a test
        // that an ASSERT ended early.
        GameConfig::IsEndlessMode = false;
        TeachingFixture::TearDown();
    }
    EntryStory* startEntryStory() {
        EntryStory* story = EntryStory::create();
        layer->addChild(story);
        return story;
    }
    // The begin argument decides which notification the end posts: the level's begin story or its
    // end story. The figures of the first node are there as soon as setStoryID returns.
    LevelStory* startLevelStory(int id, bool begin) {
        LevelStory* story = LevelStory::create();
        layer->addChild(story);
        story->setStoryID(id, begin);
        return story;
    }
    void tapAt(const engine::Vec2& point) { app.tap(point); }
};

TEST_F(StoryTest, TheOpeningStoryPlaysEveryRowAndEndsOnceOnTaps) {
    const std::size_t rows = CSingleton<CAllInfoData>::instance()->GetStoryData()->Count();
    // The taps written out below reach the third row, so the table must have at least three.
    ASSERT_GT(rows, 2u);
    EntryStory* story = startEntryStory();
    EXPECT_EQ(story->nodeCount(), rows);
    EXPECT_TRUE(story->dialogue().GetBlack()->isVisible()) << "the first row is a narration";
    tapAt({512, 400});
    EXPECT_EQ(story->nodeIndex(), 1);
    EXPECT_FALSE(story->dialogue().GetBlack()->isVisible());
    ASSERT_NE(story->dialogue().GetPortrait(true), nullptr) << "zhanlang on the left";
    EXPECT_FALSE(story->dialogue().GetPortrait(true)->isFlipX());
    // A portrait's name stands in the half opposite the portrait, so the left speaker's name is
    // read from the right plate.
    EXPECT_EQ(story->dialogue().GetRightName()->getLabel()->getString(), "战狼：") << "his name over the right half";
    tapAt({512, 400});
    ASSERT_NE(story->dialogue().GetPortrait(false), nullptr) << "wangai on the right";
    EXPECT_TRUE(story->dialogue().GetPortrait(false)->isFlipX());
    // The portrait is scaled to a width of 450 whatever its picture's size: one 900 wide would get
    // a scale of 0.5.
    EXPECT_FLOAT_EQ(story->dialogue().GetPortrait(false)->getContentSize().width * story->dialogue().GetPortrait(false)->getScale(), 450);
    EXPECT_NE(story->dialogue().GetLeftText()->getString().find("\r\n"), std::string::npos) << "the escape is a line break";
    // Two taps are already done. With 10 rows this loop adds 8, and the tenth tap in all leaves
    // the last row and ends the story.
    for (std::size_t tap = 2; tap < rows; ++tap) tapAt({512, 400});
    EXPECT_EQ(posts(EntryStory::STORY_PLAY_COMPLETE), 1);
    EXPECT_TRUE(story->isEnded());
    // After the end both ways of moving on are tried, a tap and the timer, and neither may post
    // again.
    tapAt({512, 400});
    app.advance(1);
    EXPECT_EQ(posts(EntryStory::STORY_PLAY_COMPLETE), 1) << "nothing after the end";
}

// Each speaker's line stays in its own half under its own name; the narration leaves with the black.
TEST_F(StoryTest, TheOpeningStoryKeepsEachLineApartUnderItsSpeakersName) {
    CAllInfoData* tables = CSingleton<CAllInfoData>::instance();
    const std::size_t rows = tables->GetStoryData()->Count();
    EntryStory* story = startEntryStory();
    const StoryDialogue& dialogue = story->dialogue();
    // Both corners are taken to world space, so labels under different parents or scales can be
    // compared.
    auto box = [](const engine::Node* node) {
        const engine::Vec2 low = node->convertToWorldSpace({0, 0});
        const engine::Vec2 high = node->convertToWorldSpace({node->getContentSize().width, node->getContentSize().height});
        return engine::Rect(low, {high.x - low.x, high.y - low.y});
    };
    // A label holding nothing but spaces counts as empty, as does one with no text at all.
    auto shown = [](const engine::Label* label) { return label->getString().find_first_not_of(' ') != std::string::npos; };
    std::map<std::string, std::string> names;  // a role's name plate, from its head row
    // Table rows count from 1 and the story moves one row per tap, so row stays in step with what
    // is on screen.
    for (std::size_t row = 1; row <= rows; ++row) {
        const KrStoryInfo* node = tables->GetStoryDataInfo(int(row));
        SCOPED_TRACE(node->m_strType + " " + node->m_strWords);
        if (!dialogue.GetBlack()->isVisible()) {
            EXPECT_FALSE(shown(dialogue.GetNarration())) << "no narration over the town";
        }
        const engine::Label* texts[] = {dialogue.GetLeftText(), dialogue.GetRightText()};
        const engine::Label* plates[] = {dialogue.GetLeftName()->getLabel(), dialogue.GetRightName()->getLabel()};
        // Side 0 is the left and 1 the right, so 1 - side is the other half. A text must keep
        // clear of both the other half's text and its name plate.
        for (int side = 0; side < 2; ++side) {
            if (!shown(texts[side])) continue;
            for (const engine::Label* other : {texts[1 - side], plates[1 - side]}) {
                if (shown(other)) {
                    EXPECT_FALSE(box(texts[side]).intersects(box(other))) << "side " << side << " meets " << other->getString();
                }
            }
        }
        const bool left = node->m_strType.starts_with("left_"), right = node->m_strType.starts_with("right_");
        // In a head row the prefix names the portrait's side, and the name is on the other one; in
        // a word row it names the side of the text itself. So a name learned from "left_head" on
        // the right plate is looked for on that same plate at "right_word_change".
        if (node->m_strType.ends_with("_head")) names[node->m_strRole] = plates[left ? 1 : 0]->getString();
        if (node->m_strType.ends_with("_word_change") && (left || right)) {
            EXPECT_EQ(plates[left ? 0 : 1]->getString(), names[node->m_strRole]) << "the line is under its speaker";
        }
        // There is no tap on the last row, which would end the story.
        if (row < rows) tapAt({512, 400});
    }
}

TEST_F(StoryTest, TheOpeningStoryMovesOnByItsFiftyMillisecondTicks) {
    EntryStory* story = startEntryStory();
    // The first row lasts 3500 ms: 70 ticks of 0.05 s.
    app.advance(3.4);
    // 3.4 s is 68 ticks, two short of the change; the next 0.2 s brings it to 72.
    EXPECT_EQ(story->nodeIndex(), 0);
    app.advance(0.2);
    EXPECT_EQ(story->nodeIndex(), 1);
    app.advance(60);
    EXPECT_EQ(posts(EntryStory::STORY_PLAY_COMPLETE), 1) << "the timer plays it to its end";
}

TEST_F(StoryTest, AnEmptyOpeningStoryEndsAtTheNextTick) {
    // The tables are emptied before the story is created, so it finds no rows.
    CSingleton<CAllInfoData>::instance()->Unload();
    EntryStory* story = startEntryStory();
    EXPECT_EQ(posts(EntryStory::STORY_PLAY_COMPLETE), 0) << "not inside the town's own build";
    // A tenth of a second is two of the story's ticks, enough to include the next one.
    app.advance(0.1);
    EXPECT_EQ(posts(EntryStory::STORY_PLAY_COMPLETE), 1);
    EXPECT_TRUE(story->isEnded());
}

TEST_F(StoryTest, ALevelsBeginStoryWalksItsFiguresInAndEndsOnTaps) {
    LevelStory* story = startLevelStory(21, true);
    ASSERT_EQ(story->roles().size(), 1u) << "the first figure walks in";
    // This pointer is used again after the tap, so the story must go on holding its first figure
    // when the second one joins.
    AutoMoveSoldier* first = story->roles()[0].get();
    EXPECT_EQ(first->getZOrder(), 768 - 280);
    EXPECT_EQ(first->getTargetPosX(), 260);
    // One tap does two things: it puts the walker at its target and moves on to the next node,
    // which brings in the second figure.
    tapAt({512, 400});
    EXPECT_FLOAT_EQ(first->getPositionX(), 260) << "a tap lets the walker arrive at once";
    ASSERT_EQ(story->roles().size(), 2u);
    tapAt({512, 400});
    ASSERT_NE(story->dialogue().GetPortrait(false), nullptr);
    EXPECT_EQ(story->dialogue().GetLeftName()->getLabel()->getString(), "王爱：");
    tapAt({512, 400});
    EXPECT_EQ(posts(GameConfig::LEVEL_BEGIN_STORY_COMPELTE), 0);
    // The fourth tap ends the story; after three taps nothing had been posted yet.
    tapAt({512, 400});
    EXPECT_EQ(posts(GameConfig::LEVEL_BEGIN_STORY_COMPELTE), 1);
    EXPECT_EQ(posts(GameConfig::LEVEL_END_STORY_COMPLETE), 0);
    tapAt({512, 400});
    EXPECT_EQ(posts(GameConfig::LEVEL_BEGIN_STORY_COMPELTE), 1) << "taps after the end are ignored";
}

TEST_F(StoryTest, ALevelStoryTimesItsNodesInTwentyMillisecondTicks) {
    LevelStory* story = startLevelStory(51, false);
    // 100 ms a node: five ticks each.
    app.advance(0.08);
    // 0.08 s is four ticks, one short of the node's five. The next 0.05 s takes the clock to 0.13
    // s, past the change at 0.1 s.
    EXPECT_EQ(story->nodeIndex(), 0);
    app.advance(0.05);
    EXPECT_EQ(story->nodeIndex(), 1);
    app.advance(0.2);
    EXPECT_EQ(posts(GameConfig::LEVEL_END_STORY_COMPLETE), 1);
}

TEST_F(StoryTest, AMissingBeginStoryStillStartsTheBattle) {
    startLevelStory(987654, true);
    // An id with no story posts nothing from within setStoryID; the notification comes as time
    // runs on, so whoever waits for it is still called.
    EXPECT_EQ(posts(GameConfig::LEVEL_BEGIN_STORY_COMPELTE), 0);
    app.advance(0.05);
    EXPECT_EQ(posts(GameConfig::LEVEL_BEGIN_STORY_COMPELTE), 1);
}

TEST_F(StoryTest, TheFailStoryWaitsForItsTwoButtons) {
    struct Case {
        const char* name;
        bool endless;
        bool upgrade;  // else again
        const char* posted;
    } cases[] = {
        {"upgrade", false, true, "FightUILayer::onChangeToTownScene"},
        {"again, campaign", false, false, "FightUILayer::onChangeToPrewarScene"},
        {"again, endless", true, false, "FightUILayer::onChangeToPrewarScene"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameConfig::IsEndlessMode = c.endless;
        // Set to continue before each case, so the new run expected after the endless case can
        // only come from the button.
        EndlessData::GetInstance()->SetEndlessType(ENDLESS_CONTINUE);
        LevelStory* story = startLevelStory(GameConfig::storyNodeID_Fail, false);
        ASSERT_NE(story->upgradeButton(), nullptr);
        ASSERT_NE(story->againButton(), nullptr);
        // Both "again" cases count the same notification, so the third case starts from the post
        // that the second one left.
        const int before = posts(c.posted);
        app.advance(2);
        tapAt({512, 500});
        EXPECT_EQ(posts(c.posted), before) << "a tap beside the buttons does nothing";
        EXPECT_EQ(story->nodeIndex(), 0) << "the fail story stays on its first node";
        const JButton* button = c.upgrade ? story->upgradeButton() : story->againButton();
        const engine::Size size = button->getContentSize();
        // The tap lands off the centre, up and to the left, to show that the button answers over
        // its area. On a button 200 by 100 it is 70 to the left and 35 up, inside the half sizes
        // of 100 and 50.
        tapAt({button->getPositionX() - size.width * 0.35f, button->getPositionY() + size.height * 0.35f});
        EXPECT_EQ(posts(c.posted), before + 1);
        if (c.endless) {
            EXPECT_EQ(EndlessData::GetInstance()->GetEndlessModeType(), ENDLESS_NEW);
        }
        // The story was started as an end story, yet its buttons post their own notifications in
        // place of the usual one.
        EXPECT_EQ(posts(GameConfig::LEVEL_END_STORY_COMPLETE), 0);
        // Removed so that the next case's taps meet only that case's buttons.
        story->removeFromParent();
    }
}

}  // namespace
