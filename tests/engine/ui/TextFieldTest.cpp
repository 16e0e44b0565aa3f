// TextField and the IME: what typed text does, what the delegate sees, attach and detach.
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/TextField.h"
#include "support/HeadlessApp.h"
#include "support/LogCapture.h"
#include "support/Typing.h"

#include <gtest/gtest.h>

using namespace engine;
using testsupport::typeText;

namespace {

// Types into a TextField through the headless app's IME and checks its text, what it displays and
// what its delegate is told. Recorder notes each callback and answers with a flag the test sets:
// true refuses the attach or detach, or keeps the insert or delete for the delegate, and false
// lets the field carry on. Typed text reaches the field only while it is attached, so most tests
// attach first. The fixture puts one field with placeholder "name" at (512, 384) and steps a frame
// before the test body runs.
struct Recorder : TextFieldDelegate {
    bool refuseAttach = false, refuseDetach = false, consumeInsert = false, consumeDelete = false;
    std::vector<std::string> inserts;
    std::vector<std::pair<std::string, std::size_t>> deletes;
    int attaches = 0, detaches = 0;

    bool onTextFieldAttachWithIME(TextField*) override { ++attaches; return refuseAttach; }
    bool onTextFieldDetachWithIME(TextField*) override { ++detaches; return refuseDetach; }
    bool onTextFieldInsertText(TextField*, std::string_view text) override {
        inserts.emplace_back(text);
        return consumeInsert;
    }
    bool onTextFieldDeleteBackward(TextField*, std::string_view deleted, std::size_t bytes) override {
        // Copies the characters, since a string_view does not own them and the record is read
        // after the call.
        deletes.emplace_back(std::string(deleted), bytes);
        return consumeDelete;
    }
};

class TextFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        app.director().runWithScene(scene);
        field = TextField::create("name", "Arial", 20);
        field->setPosition(Vec2(512, 384));
        field->setDelegate(&recorder);
        scene->addChild(field);
        app.step();
    }

    // Declared before app because members are destroyed in reverse order.
    Recorder recorder;  // outlives the field, which reports to it until the scene ends
    testsupport::HeadlessApp app;
    Scene* scene = nullptr;
    TextField* field = nullptr;
};

TEST_F(TextFieldTest, TypedTextIsAppendedAndShownInsteadOfThePlaceholder) {
    EXPECT_EQ(field->getString(), "name");
    typeText(app, "hello");  // not attached: goes nowhere
    EXPECT_EQ(field->getText(), "");
    ASSERT_TRUE(field->attachWithIME());
    EXPECT_EQ(recorder.attaches, 1);
    typeText(app, "中文");
    typeText(app, "ab");
    EXPECT_EQ(field->getText(), "中文ab");
    EXPECT_EQ(field->getString(), "中文ab");
    // Counts characters and not bytes: two of three bytes and two of one byte make 4, not 8.
    EXPECT_EQ(field->getCharCount(), 4u);
    EXPECT_EQ(recorder.inserts, (std::vector<std::string>{"中文", "ab"}));
}

TEST_F(TextFieldTest, BackspaceOffersTheLastCharacterWithItsByteLength) {
    field->attachWithIME();
    typeText(app, "中文");
    testsupport::pressBackspace(app);
    ASSERT_EQ(recorder.deletes.size(), 1u);
    EXPECT_EQ(recorder.deletes[0], (std::pair<std::string, std::size_t>{"文", 3}));
    EXPECT_EQ(field->getText(), "中");
    // The delegate is still asked, but its true answer stops the field from removing the character
    // itself.
    recorder.consumeDelete = true;
    testsupport::pressBackspace(app);
    EXPECT_EQ(field->getText(), "中") << "a consumed delete is left to the delegate";
    recorder.consumeDelete = false;
    // One character is left for three backspaces; the other two meet an empty text and must do
    // nothing. The placeholder then shows again.
    typeText(app, "\b\b\b");
    EXPECT_EQ(field->getText(), "");
    EXPECT_EQ(field->getString(), "name");
}

TEST_F(TextFieldTest, ReturnIsOfferedAloneAndDetachesUnlessConsumed) {
    field->attachWithIME();
    // The text is split at the line break: "ab" is inserted, "\n" is offered by itself, and as
    // nobody consumes it the field detaches, so "cd" is lost.
    typeText(app, "ab\ncd");
    EXPECT_EQ(field->getText(), "ab");
    EXPECT_FALSE(field->isAttachedWithIME());
    EXPECT_EQ(recorder.inserts, (std::vector<std::string>{"ab", "\n"}));
    EXPECT_EQ(recorder.detaches, 1);

    // Now the delegate takes the "x" and the line break alike, so the field neither grows nor
    // detaches. The "ab" from before has outlived the detach.
    recorder.consumeInsert = true;
    field->attachWithIME();
    typeText(app, "x\r\n");
    EXPECT_TRUE(field->isAttachedWithIME());
    EXPECT_EQ(field->getText(), "ab") << "consumed inserts are not appended";
}

TEST_F(TextFieldTest, InvalidUtf8AndControlCharactersAreRefused) {
    testsupport::LogCapture log;
    field->attachWithIME();
    // The cases run in order on one field, so each expected text includes what earlier cases left.
    // The literal after \x01 is split because a following "b" would be read as part of the hex
    // escape.
    const struct {
        std::string typed;
        std::string after;
    } cases[] = {
        {"ok", "ok"},
        {"bad\xFF", "ok"},              // not UTF-8: refused whole
        {"\xE4\xB8", "ok"},             // truncated sequence
        {"\xC0\xAF", "ok"},             // overlong
        {"t\ta\x01" "b\x7F", "oktab"},  // control characters dropped
        {"\xC2\x85!", "oktab!"},        // a C1 control too
    };
    for (const auto& c : cases) {
        typeText(app, c.typed);
        EXPECT_EQ(field->getText(), c.after) << testing::PrintToString(c.typed);
    }
    // One message for each of the three malformed inputs; dropped control characters do not log
    // this one. Checked before the direct insert below, which is malformed too.
    EXPECT_EQ(log.count("not valid UTF-8"), 3);
    field->insertText("\xFF");
    EXPECT_EQ(field->getText(), "oktab!") << "direct inserts follow the same rules";
}

TEST_F(TextFieldTest, TheDelegateMayRefuseAttachAndDetach) {
    recorder.refuseAttach = true;
    EXPECT_FALSE(field->attachWithIME());
    // A refused attach must not leave the field registered as the keyboard's receiver.
    EXPECT_EQ(Ime::getInstance().attached(), nullptr);
    recorder.refuseAttach = false;
    ASSERT_TRUE(field->attachWithIME());
    recorder.refuseDetach = true;
    EXPECT_FALSE(field->detachWithIME());
    EXPECT_TRUE(field->isAttachedWithIME());
    recorder.refuseDetach = false;
    EXPECT_TRUE(field->detachWithIME());
}

TEST_F(TextFieldTest, ATouchOutsideDetachesAndOneInsideDoesNot) {
    // Gives the field a wide box, so that the tap at its centre clearly lands inside.
    field->setText("wide enough text");
    field->attachWithIME();
    app.tap(field->convertToWorldSpace(Vec2(field->getContentSize().width / 2, field->getContentSize().height / 2)));
    EXPECT_TRUE(field->isAttachedWithIME());
    app.tap(Vec2(10, 10));
    EXPECT_FALSE(field->isAttachedWithIME());
}

TEST_F(TextFieldTest, TheBackKeyWaitsWhileTheKeyboardIsAttached) {
    struct BackLayer : Layer {
        int backs = 0;
        void keyBackClicked() override { ++backs; }
    };
    // Created with one reference that goes to the autorelease pool; the scene keeps the layer from
    // addChild on.
    auto* layer = new BackLayer();
    layer->init();
    layer->autorelease();
    layer->setKeypadEnabled(true);
    scene->addChild(layer);
    // Lets the layer enter the running scene before keys are sent.
    app.step();
    field->attachWithIME();
    app.keyBack();
    // The layer is on stage and listening, so only the attached keyboard can be holding the key
    // back.
    EXPECT_EQ(layer->backs, 0);
    field->detachWithIME();
    app.keyBack();
    EXPECT_EQ(layer->backs, 1);
}

TEST_F(TextFieldTest, AFieldLeavingTheSceneLetsGoOfTheKeyboard) {
    field->attachWithIME();
    // The scene may have held the last reference, so field is not used after this.
    field->removeFromParent();
    EXPECT_EQ(Ime::getInstance().attached(), nullptr);
    typeText(app, "after");  // nothing to receive it, nothing breaks
}

}  // namespace

TEST_F(TextFieldTest, ADelegateNodeThatIsGoneIsNotCalled) {
    // Being a Node makes the delegate reference counted, so it can die while the field still has
    // it set.
    struct NodeRecorder : Node, Recorder {};
    auto* gone = new NodeRecorder();
    gone->consumeInsert = true;  // were it called, the text would never reach the field
    field->setDelegate(gone);
    // Shows the delegate was really set, so that the null below can only come from its release.
    ASSERT_EQ(field->getDelegate(), gone);
    gone->release();
    app.step();
    EXPECT_EQ(field->getDelegate(), nullptr);
    // With the delegate gone there is nobody to refuse, so attaching succeeds.
    ASSERT_TRUE(field->attachWithIME());
    typeText(app, "ab");
    EXPECT_EQ(field->getText(), "ab");
    field->detachWithIME();
}
