// NumberSprite's frames, positions and tints per style; StrokeLabel's wrapped label.
#include "WidgetFixture.h"

#include "engine/Hide.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "support/LogCapture.h"
#include "view/widget/NumberSprite.h"
#include "view/widget/StrokeLabel.h"

using namespace engine;
using widgettest::WidgetFixture;

// Builds a sheet with a frame for each digit in three series, "0.png", "l0.png" and "y0.png"
// onwards. The helpers read a row back from its children, in the order of the digits.
class DigitRowsTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        std::vector<testsupport::SheetFrame> frames;
        // x runs on through all three series, which start at 0, 220 and 440 and end at 660, inside
        // the sheet's width of 1024.
        float x = 0;
        for (const char* prefix : {"", "l", "y"})
            for (char c = '0'; c <= '9'; ++c, x += 22) frames.push_back({std::string(prefix) + c + ".png", {x, 0, 22, 30}});
        testsupport::writeSheet(app.resources(), "TownDialog/numberSet", 1024, 32, frames);
        // The frames have to be in the cache before a row is made, since a digit without a frame
        // is left out.
        SpriteFrameCache::getInstance().addSpriteFramesWithFile("TownDialog/numberSet.plist");
    }
    static std::vector<float> xs(const Node* row) {
        std::vector<float> out;
        for (const auto& child : row->getChildren()) out.push_back(child->getPositionX());
        return out;
    }
    static std::vector<std::string> frames(const Node* row) {
        std::vector<std::string> out;
        for (const auto& child : row->getChildren()) out.push_back(dynamic_cast<Sprite*>(child.get())->sourceName());
        return out;
    }
};

// Styles 2 and 3 put digits 25 apart, style 1 uses 15, and 0 and 6 use 10. Centring moves the row
// left by half its span: four digits in style 3 span 3 x 25 = 75 and start at -37.5. A single
// digit stays at 0 and an empty text makes no children.
TEST_F(DigitRowsTest, PositionsFollowTheStyleSpacingAndCentring) {
    struct Case { const char* text; int type; bool centred; std::vector<float> xs; };
    const Case cases[] = {
        {"123", 2, true, {-25, 0, 25}},  {"123", 2, false, {0, 25, 50}}, {"10", 1, true, {-7.5f, 7.5f}},
        {"1234", 3, true, {-37.5f, -12.5f, 12.5f, 37.5f}}, {"5", 2, true, {0}}, {"", 2, true, {}},
        {"12", 0, false, {0, 10}},       {"12", 6, true, {-5, 5}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(xs(NumberSprite::create(c.text, c.type, c.centred)), c.xs) << c.text << " style " << c.type;
}

// Styles 4 and 5 reuse the pictures of 1 and 2 and differ only in the green tint.
TEST_F(DigitRowsTest, FramesAndTintsPerStyle) {
    struct Case { int type; const char* frame; bool green; };
    const Case cases[] = {{1, "l7.png", false}, {2, "7.png", false}, {3, "y7.png", false},
                          {4, "l7.png", true},  {5, "7.png", true},  {0, "7.png", false}};
    for (const Case& c : cases) {
        NumberSprite* row = NumberSprite::create("7", c.type, false);
        ASSERT_EQ(frames(row), std::vector<std::string>{c.frame}) << c.type;
        const Color3B colour = row->getChildren()[0]->getColor();
        EXPECT_EQ(colour == Color3B(0, 255, 0), c.green) << c.type;
    }
}

TEST_F(DigitRowsTest, ChangeKeepsStyleAndCentring) {
    NumberSprite* row = NumberSprite::create("1", 1, true);
    row->ChangeNumberString("456");
    EXPECT_EQ(row->getType(), 1);
    // Centring is worked out anew for the new length: three digits 15 apart span 30 and start at
    // -15, where the single old digit stood at 0.
    EXPECT_EQ(xs(row), (std::vector<float>{-15, 0, 15}));
    EXPECT_EQ(frames(row), (std::vector<std::string>{"l4.png", "l5.png", "l6.png"}));
}

TEST_F(DigitRowsTest, ACharacterWithoutAFrameIsSkippedAndLoggedOnce) {
    testsupport::LogCapture log;
    // Three characters in style 2 get the places -25, 0 and 25. The minus has no frame, so its
    // place stays empty and the digits keep 0 and 25 instead of being centred as a pair.
    NumberSprite* row = NumberSprite::create("-12", 2, true);
    EXPECT_EQ(frames(row), (std::vector<std::string>{"1.png", "2.png"}));
    EXPECT_EQ(xs(row), (std::vector<float>{0, 25})) << "the digits keep their places";
    row->ChangeNumberString("-3");
    // The minus is met twice, on creation and on the change, but reported once. A counter that
    // changes often would otherwise flood the log.
    EXPECT_EQ(log.count("no digit frame -.png"), 1);
}

using StrokeLabelTest = WidgetFixture;

TEST_F(StrokeLabelTest, WrapsItsLabelAndNeverDrawsAnOutline) {
    StrokeLabel* node = StrokeLabel::create("战狼", 24, {255, 200, 0}, {0, 0.5f}, "Arial", {0, 0, 0});
    ASSERT_TRUE(node);
    ASSERT_EQ(node->getChildrenCount(), 1u);
    // The label is found by its tag, which callers can rely on as well as on getLabel().
    Label* label = dynamic_cast<Label*>(node->getChildByTag(StrokeLabel::kLabelTag));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getZOrder(), 1);
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0, 0.5f));
    EXPECT_EQ(label->getColor(), Color3B(255, 200, 0));
    node->ChangeString("王爱");
    EXPECT_EQ(label->getString(), "王爱");
    // The outline colour passed to create() has no effect on the children: no stroke node exists,
    // even after a change of text.
    EXPECT_EQ(node->getChildByTag(StrokeLabel::kStrokeTag), nullptr);
    EXPECT_EQ(label->getTexture()->pixelFormat(), PixelFormat::RGBA4444);
    scene->addChild(node);
    // The wrapper passes the action on to its label, so code that waits for the wrapper's own
    // visibility to change would wait in vain.
    node->runAction(Hide::create());
    app.step(2);
    EXPECT_FALSE(label->isVisible()) << "actions run on the label";
    EXPECT_TRUE(node->isVisible());
}

TEST_F(StrokeLabelTest, WrapsAnExistingLabelAtTheOrigin) {
    Label* label = Label::create("42", "Arial", 20);
    // The label starts away from the origin so that the reset shows. From then on the wrapper's
    // position alone places the text.
    label->setPosition(30, 40);
    StrokeLabel* node = StrokeLabel::create(label, {0, 0, 0});
    EXPECT_EQ(node->getLabel(), label);
    EXPECT_EQ(label->getPosition(), Vec2(0, 0));
}
