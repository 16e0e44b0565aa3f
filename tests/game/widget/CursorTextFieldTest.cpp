// The cursor text field: tap detection, the blinking overlay and its own copy of the text.
#include "WidgetFixture.h"

#include "engine/Director.h"
#include "engine/Ime.h"
#include "support/Typing.h"
#include "view/widget/CursorTextField.h"

#include <set>

using namespace engine;
using widgettest::WidgetFixture;

// Puts one field into the scene and registers it for touches. The helpers read its two visible
// results: whether it holds the keyboard and what its overlay shows.
class CursorTextFieldTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        field = CursorTextField::textFieldWithPlaceHolder("", {400, 60}, TextHAlignment::Left, "Arial", 24);
        field->setPosition(512, 384);  // the rectangle covers 312..712 x 354..414
        scene->addChild(field);
        // The text is set only once the field has a parent, because the overlay label is a child
        // of that parent and not of the field.
        field->setText("");
        Director::getInstance()->getTouchDispatcher().addTargetedDelegate(field, 0, true);
    }
    // Compares with this very field, so a keyboard opened for some other field does not count.
    bool attached() const { return Ime::getInstance().attached() == field; }
    // The overlay holds the text followed by "|" in the visible half of a blink.
    std::string overlay() const { return field->getOverlay()->getString(); }

    CursorTextField* field = nullptr;
};

TEST_F(CursorTextFieldTest, ATapMayMoveFiveUnitsButNotSix) {
    struct Case { float move; bool opens; };
    for (const Case& c : {Case{5, true}, Case{6, false}, Case{-5, true}, Case{-6, false}}) {
        // Each case starts with the keyboard closed, otherwise one opened by the case before would
        // pass for a result of this one.
        field->closeIME();
        app.touchDown(0, {500, 380});
        app.touchMove(0, {500 + c.move, 380});
        app.touchUp(0, {500 + c.move, 380});
        EXPECT_EQ(attached(), c.opens) << c.move;
        app.touchDown(0, {500, 380});
        // There is no move event here, so the distance has to be taken from the press to the
        // release. The release at 380 + 6 = 386 is still inside the field, which shows that the
        // distance and not the rectangle rejects it.
        app.touchUp(0, {500, 380 + c.move});
        EXPECT_EQ(attached(), c.opens) << "vertically " << c.move;
    }
}

TEST_F(CursorTextFieldTest, ATapOutsideClosesTheKeyboardAndStopsTheBlink) {
    app.tap({500, 380});
    ASSERT_TRUE(attached());
    app.advance(0.2);
    EXPECT_EQ(overlay(), "|");
    app.tap({100, 100});
    EXPECT_FALSE(attached());
    // The closing tap may leave either half of the blink, so the test only asks that it stays as
    // it is.
    const std::string shown = overlay();
    // One second is five blink steps. The number is odd, so a timer still running would leave the
    // other half showing.
    app.advance(1);
    EXPECT_EQ(overlay(), shown) << "no more blinking";
}

TEST_F(CursorTextFieldTest, AFieldThatLeavesWithTheKeyboardOpenComesBackStill) {
    field->openIME();
    app.advance(0.2);
    ASSERT_EQ(overlay(), "|");
    RefPtr<CursorTextField> keep(field);
    // Without cleanup the node keeps its scheduled timers while it is out of the scene. The field
    // must therefore close the keyboard and stop the blink itself, or the cursor would start again
    // on its return.
    field->removeFromParentAndCleanup(false);
    EXPECT_FALSE(attached());
    scene->addChild(field);
    EXPECT_FALSE(attached());
    const std::string shown = overlay();
    EXPECT_EQ(shown, "") << "no cursor is left standing";
    app.advance(1);
    EXPECT_EQ(overlay(), shown) << "no blinking without the keyboard";
    field->openIME();
    std::set<std::string> blinks;
    // Two steps must show both halves. A set is used because it does not matter which comes first.
    for (int i = 0; i < 2; ++i) {
        app.advance(0.2);
        blinks.insert(overlay());
    }
    EXPECT_EQ(blinks, (std::set<std::string>{"", "|"})) << "opening the keyboard again blinks again";
}

TEST_F(CursorTextFieldTest, TheCursorBlinksEveryFifthOfASecond) {
    field->openIME();
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        app.advance(0.2);
        seen.push_back(overlay());
    }
    // The cursor starts hidden, so the first step, after 0.2 seconds, is the one that shows it.
    EXPECT_EQ(seen, (std::vector<std::string>{"|", "", "|", ""}));
}

TEST_F(CursorTextFieldTest, TypingAndDeletingKeepTheCopyAndReportEachChange) {
    field->openIME();
    // Drops the notifications posted during set-up and opening, so that the count below covers
    // typing alone.
    NotificationCenter::getInstance().clearTrace();
    testsupport::typeText(app, "ab");
    testsupport::pressBackspace(app);
    EXPECT_EQ(field->getTextCopy(), "a");
    EXPECT_EQ(field->getText(), "a");
    EXPECT_EQ(postCount("UpdateWeiBoNumber"), 2) << "one insert of \"ab\", one delete";
    testsupport::typeText(app, "中");
    EXPECT_EQ(field->getTextCopy(), "a中");
    testsupport::pressBackspace(app);
    EXPECT_EQ(field->getTextCopy(), "a") << "all three bytes of the character go";
    testsupport::pressBackspace(app);
    // The text is already empty here, so the extra backspace must change nothing.
    testsupport::pressBackspace(app);
    EXPECT_EQ(field->getTextCopy(), "");
    EXPECT_EQ(field->getText(), "");
}

// Calls the delegate methods directly to reach lengths that typing would not give. Taking 3 bytes
// from a copy of 0 or 1 in unsigned arithmetic would wrap to a huge size, so the delete has to
// stop at empty.
TEST_F(CursorTextFieldTest, ADeleteLongerThanTheCopyNeverUnderflows) {
    field->onTextFieldDeleteBackward(field, "中", 3);
    EXPECT_EQ(field->getTextCopy(), "");
    field->onTextFieldInsertText(field, "x");
    field->onTextFieldDeleteBackward(field, "中", 3);
    EXPECT_EQ(field->getTextCopy(), "");
}

TEST_F(CursorTextFieldTest, ALineBreakIsAppendedAndTheKeyboardStays) {
    field->openIME();
    testsupport::typeText(app, "ab");
    testsupport::pressReturn(app);
    EXPECT_EQ(field->getTextCopy(), "ab\n");
    // Return is treated as text and not as the end of input.
    EXPECT_TRUE(attached());
}

TEST_F(CursorTextFieldTest, StoppingTheBlinkTakesAVisibleCursorAway) {
    field->openIME();
    testsupport::typeText(app, "hi");
    app.advance(0.2);
    ASSERT_EQ(overlay(), "hi|");
    // Stopping falls in the visible half, so it must also redraw the text without the cursor.
    // Merely ending the timer would leave "hi|" standing.
    field->unscheduleUpdateLabel();
    EXPECT_EQ(overlay(), "hi");
    app.advance(0.4);
    EXPECT_EQ(overlay(), "hi");
}

TEST_F(CursorTextFieldTest, EmptyingClearsOverlayCopyAndField) {
    CursorTextField* other = CursorTextField::textFieldWithPlaceHolder("说点什么", {400, 60}, TextHAlignment::Left,
                                                                       "Arial", 24);
    scene->addChild(other);
    other->setText("分享文本");
    // Since the overlay is a sibling of the field, clearing the field's own text does not reach
    // it. That is why emptying has three things to clear: overlay, copy and field.
    EXPECT_EQ(other->getOverlay()->getParent(), scene) << "the overlay belongs to the field's parent";
    EXPECT_EQ(other->getOverlay()->getColor(), Color3B(0, 0, 0));
    other->SetStringEmpty();
    EXPECT_EQ(other->getOverlay()->getString(), "");
    EXPECT_EQ(other->getTextCopy(), "");
    EXPECT_EQ(other->getText(), "");
    EXPECT_EQ(other->getPlaceholder(), "说点什么");
}
