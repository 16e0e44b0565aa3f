#include "engine/Label.h"

#include "support/HeadlessApp.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace testsupport;

TEST(Label, SizeIsReadyWhenSetStringReturns) {
    HeadlessApp app;
    AutoreleasePool::Scope pool;
    Label* label = Label::create("支付宝", "STHeitiTC-Medium", 35);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getContentSize(), Size(105, 44));
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.5f));
    label->setString("支付宝支付");
    EXPECT_EQ(label->getContentSize(), Size(175, 44));
    label->setString("a\r\nb");
    EXPECT_EQ(label->getContentSize(), Size(18, 88));
    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size(0, 0));
    EXPECT_FALSE(label->getTexture());
    app.step();  // an empty label draws nothing and does not crash
}

TEST(Label, DimensionsGiveTheSizeAndHeightZeroFits) {
    HeadlessApp app;
    AutoreleasePool::Scope pool;
    Label* boxed = Label::create("说明", "Arial", 20, {520, 250}, TextHAlignment::Left);
    EXPECT_EQ(boxed->getContentSize(), Size(520, 250));
    Label* fitted = Label::create("一二三四五六", "Arial", 20, {50, 0}, TextHAlignment::Left);
    EXPECT_EQ(fitted->getContentSize(), Size(50, 75));  // two per line, three lines of 25
    Label* zero = Label::create("x", "Arial", 20, {0, 0}, TextHAlignment::Left);
    EXPECT_EQ(zero->getContentSize(), Size(10, 25));
}

TEST(Label, UnknownFontFallsBackAndLogsOnce) {
    HeadlessApp app;
    AutoreleasePool::Scope pool;
    LogCapture log;
    Label* a = Label::create("hi", "Comic Sans MS", 20);
    Label* b = Label::create("ho", "Comic Sans MS", 20);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(log.count("Comic Sans MS"), 1);
    EXPECT_EQ(a->getContentSize(), Size(20, 25));
}
