// EditBox: tap to type, the code-point limit, and the box's callbacks.
#include "engine/EditBox.h"
#include "engine/Scene.h"
#include "support/HeadlessApp.h"
#include "support/TestPictures.h"
#include "support/Typing.h"

#include <gtest/gtest.h>

using namespace engine;
using testsupport::typeText;

namespace {

// Writes each callback into one list of strings, so a single comparison covers the number of
// calls, their order and the text they carried.
struct BoxEvents : EditBoxDelegate {
    std::vector<std::string> events;
    void editBoxEditingDidBegin(EditBox*) override { events.push_back("begin"); }
    void editBoxEditingDidEnd(EditBox*) override { events.push_back("end"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { events.push_back("changed:" + text); }
    void editBoxReturn(EditBox*) override { events.push_back("return"); }
};

class EditBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.resources().write("ui/edit.png", testsupport::pngBytes(30, 30));
        scene = Scene::create();
        app.director().runWithScene(scene);
        // Centred on (512, 384), the box covers x 362 to 662 and y 359 to 409; the taps in the
        // tests are chosen by these bounds.
        box = EditBox::create(Size(300, 50), Scale9Sprite::create("ui/edit.png"));
        ASSERT_NE(box, nullptr);
        box->setPosition(Vec2(512, 384));
        box->setDelegate(&events);
        scene->addChild(box);
        app.step();
    }

    BoxEvents events;  // outlives the box, which reports to it until the scene ends
    testsupport::HeadlessApp app;
    Scene* scene = nullptr;
    EditBox* box = nullptr;
};

TEST_F(EditBoxTest, ATapInsideOpensTheKeyboardAndReturnClosesIt) {
    app.tap(Vec2(200, 384));  // outside
    EXPECT_FALSE(box->isEditing());
    app.tap(Vec2(512, 384));
    ASSERT_TRUE(box->isEditing());
    // Both letters arrive as one insert and give one change report; the backspace gives another.
    typeText(app, "ab");
    testsupport::pressBackspace(app);
    testsupport::pressReturn(app);
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(box->getText(), "a");
    // The end of editing is reported before the return key, so a delegate acting on return finds
    // the box already closed.
    EXPECT_EQ(events.events, (std::vector<std::string>{"begin", "changed:ab", "changed:a", "end", "return"}));
}

TEST_F(EditBoxTest, ATapOnTheFrameAroundTheTextKeepsTheKeyboard) {
    app.tap(Vec2(512, 384));
    // The box reaches 150 points sideways and 25 up from its centre, so this point is just inside.
    // The second tap must neither end the editing nor report a second begin.
    app.tap(Vec2(512 + 145, 384 + 22));  // the frame's top-right corner, beside the text
    EXPECT_TRUE(box->isEditing());
    EXPECT_EQ(events.events, std::vector<std::string>{"begin"});
}

TEST_F(EditBoxTest, MaxLengthCountsCodePoints) {
    box->setMaxLength(4);
    box->openKeyboard();
    // Five characters against a limit of four: the insert is cut to what fits, not refused whole.
    // Each character takes three bytes in UTF-8, so counting bytes would have given another
    // result.
    typeText(app, "中文测试多");
    EXPECT_EQ(box->getText(), "中文测试");
    typeText(app, "x");
    EXPECT_EQ(box->getText(), "中文测试");
    EXPECT_EQ(events.events, (std::vector<std::string>{"begin", "changed:中文测试"})) << "a refused insert changes nothing";
    // Text set by the program is cut to the same limit.
    box->setText("abcdef");
    EXPECT_EQ(box->getText(), "abcd");
}

TEST_F(EditBoxTest, ProgrammaticChangesCallNoDelegate) {
    box->setText("preset");
    box->setPlaceHolder("your name");
    EXPECT_TRUE(events.events.empty());
    box->setText("");
    EXPECT_EQ(box->getPlaceHolder(), "your name");
}

TEST_F(EditBoxTest, ADisabledOrHiddenBoxIgnoresTaps) {
    box->setEnabled(false);
    app.tap(Vec2(512, 384));
    EXPECT_FALSE(box->isEditing());
    // Enabled again first, so that being hidden is the sole reason left for ignoring the tap.
    box->setEnabled(true);
    box->setVisible(false);
    app.tap(Vec2(512, 384));
    EXPECT_FALSE(box->isEditing());
    EXPECT_TRUE(events.events.empty());
}

TEST_F(EditBoxTest, TappingAnotherBoxMovesTheKeyboard) {
    auto* other = EditBox::create(Size(300, 50), Scale9Sprite::create("ui/edit.png"));
    // This box covers y 175 to 225, well clear of the first one, so each tap can hit just one of
    // them.
    other->setPosition(Vec2(512, 200));
    scene->addChild(other);
    app.step();
    app.tap(Vec2(512, 384));
    app.tap(Vec2(512, 200));
    EXPECT_FALSE(box->isEditing());
    EXPECT_TRUE(other->isEditing());
    // The second box has no delegate, so the list holds the first box's events alone: its "end"
    // comes from losing the keyboard.
    EXPECT_EQ(events.events, (std::vector<std::string>{"begin", "end"}));
}

}  // namespace

TEST_F(EditBoxTest, ADelegateNodeThatIsGoneIsNotCalled) {
    // Being a Node makes this delegate reference-counted, unlike the plain recorder of the
    // fixture. It also has an event list of its own, separate from the fixture's.
    struct NodeEvents : Node, BoxEvents {};
    auto* gone = new NodeEvents();
    box->setDelegate(gone);
    // Gives up the reference that new gave. The box holds none of its own, so the delegate is
    // destroyed here and the box must come to report null.
    gone->release();
    app.step();
    EXPECT_EQ(box->getDelegate(), nullptr);
    // Tapping and typing must work with no delegate at all, without falling back to the fixture's
    // recorder.
    app.tap(Vec2(512, 384));
    typeText(app, "x\n");
    EXPECT_EQ(events.events, std::vector<std::string>{}) << "the old delegate was replaced";
}
