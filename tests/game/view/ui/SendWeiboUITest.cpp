// The share compose dialog, headless: layout, the character counter, and what reaches the host.
#include "view/ui/SendWeiboUI.h"

#include "engine/Ime.h"
#include "engine/Jni.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/Utf8.h"
#include "net/Platform.h"
#include "support/HeadlessApp.h"
#include "support/TestPictures.h"
#include "view/widget/CursorTextField.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Opens the share dialog with scripted random draws, so the text and picture it picks are known,
// then edits, sends or closes it and reads the recorded host calls. drawFor gives the smallest
// whole draw that is not below the given percentage of 2^31: 1 gives 21474837, where rounding down
// would land just under one percent. The dialog is reached through a singleton while the app,
// scene and calls belong to the fixture, so TearDown has to close it. The draws must be scripted
// before the build, and the host methods registered before OnSend.
int64_t drawFor(int percent) { return (int64_t{percent} * (int64_t{1} << 31) + 99) / 100; }

// One recorded host call: the class and method it was registered under, then its two string
// arguments in the order passed.
struct HostCall {
    std::string classPath, method, text, picture;
};

class SendWeiboUITest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sizes matter to the layout checks: a 960x640 board centred at (512, 384) has its
        // bottom left at (32, 64), which the close tap relies on.
        const std::pair<const char*, std::pair<int, int>> pictures[] = {
            {"WeiBoUI/bg_land@2x.png", {960, 640}}, {"WeiBoUI/btn@2x.png", {120, 60}},
            {"WeiBoUI/close@2x.png", {40, 40}},     {"WeiBoUI/delete@2x.png", {40, 40}},
            {"weixin1.jpg", {200, 120}},            {"weixin2.jpg", {200, 120}},
            {"weixin3.jpg", {200, 120}},            {"weixin4.jpg", {200, 120}},
            {"weixin5.jpg", {200, 120}},
        };
        for (const auto& [name, size] : pictures) app.resources().write(name, testsupport::pngBytes(size.first, size.second));
        scene = engine::Scene::create();
        app.director().runWithScene(scene);
        app.step();
        for (const auto& [classPath, method] : {std::pair{KJNIPackageName, "SendWeiboApi_Sina"},
                                                std::pair{Platform::kWeiboDialogClass, "SendWeiboApi_TC"}}) {
            // Copied into strings so that the closure owns its pair; it runs long after this loop
            // has ended.
            const std::string path = classPath, name = method;
            engine::jni::registerStaticMethod(
                path, name, "(Ljava/lang/String;Ljava/lang/String;)V",
                [this, path, name](const engine::jni::Object&, std::span<const engine::jni::Value> args) {
                    calls.push_back({path, name, std::get<std::string>(args[0]), std::get<std::string>(args[1])});
                    return engine::jni::Value();
                });
        }
    }
    void TearDown() override {
        // Closed first, while the app and scene still exist. The registry is emptied after that
        // because its closures hold this fixture's address and must not outlive it.
        ui()->closeDialog();
        engine::jni::clearRegistry();
    }
    static SendWeiboUI* ui() { return SendWeiboUI::GetInstance(); }
    // Builds and shows the dialog with the text and picture draws given as percentages.
    void open(WeiBoType kind, int textPercent, int picturePercent) {
        // The text draw comes first and the picture draw second; swapping them would change both
        // picks.
        engine::Random::stream("sendWeibo").script({drawFor(textPercent), drawFor(picturePercent)});
        ui()->InitDialog(kind);
        ui()->showDialog();
        app.step();
    }
    engine::Label* counter() const {
        // Call this only while a board is up, as the label is looked up on the board anew each
        // time.
        return dynamic_cast<engine::Label*>(ui()->getBoard()->getChildByTag(SendWeiboUI::kCounterTag));
    }
    void typeMore(const std::string& text) {
        // The field has to be open for input before typing; the new text is added after what it
        // already holds.
        ui()->getTextField()->openIME();
        app.typeText(text);
    }

    testsupport::HeadlessApp app;
    engine::Scene* scene = nullptr;
    std::vector<HostCall> calls;
};

}  // namespace

TEST_F(SendWeiboUITest, NoSceneNoBoard) {
    // Without a running scene InitDialog has nothing to put a board on.
    engine::Director::getInstance()->end();
    app.step();
    ui()->InitDialog(WEIBO_SINA);
    EXPECT_FALSE(ui()->isBuilt());
    EXPECT_EQ(ui()->getBoard(), nullptr);
}

TEST_F(SendWeiboUITest, ABoardThatLeftWithItsSceneLeavesNothingBuilt) {
    open(WEIBO_SINA, 0, 0);
    ASSERT_TRUE(ui()->isBuilt());
    // The old scene takes the board along without a call to closeDialog. The later InitDialog,
    // which has no scene, must not go on reporting that earlier build.
    app.director().replaceScene(engine::Scene::create());
    app.step();
    ASSERT_EQ(ui()->getBoard(), nullptr);
    engine::Director::getInstance()->end();
    app.step();
    ui()->InitDialog(WEIBO_SINA);
    EXPECT_FALSE(ui()->isBuilt());
}

TEST_F(SendWeiboUITest, BoardLayout) {
    struct Case {
        WeiBoType kind;
        int textPercent, picturePercent;
        const char* title;
        int textIndex, picture;
    };
    // The expected picks follow percent % 3 for the text and percent % 5 + 1 for the picture: 98
    // gives text 2, and 12 gives picture 3.
    const Case cases[] = {
        {WEIBO_SINA, 0, 0, "新浪微博", 0, 1},
        {WEIBO_TENCENT, 4, 9, "腾讯微博", 1, 5},
        {WEIBO_SINA, 98, 12, "新浪微博", 2, 3},
    };
    for (const Case& c : cases) {
        open(c.kind, c.textPercent, c.picturePercent);
        engine::Sprite* board = ui()->getBoard();
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->getParent(), scene);
        EXPECT_TRUE(board->isVisible());
        EXPECT_EQ(board->getPosition(), (engine::Vec2{512, 384}));
        auto* title = dynamic_cast<engine::Label*>(board->getChildByTag(SendWeiboUI::kTitleTag));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getString(), c.title);
        EXPECT_EQ(title->getPosition(), (engine::Vec2{480, 590}));
        EXPECT_EQ(ui()->getTextField()->getTextCopy(), SendWeiboUI::shareText(c.textIndex));
        EXPECT_EQ(ui()->getPictureNumber(), c.picture);
        EXPECT_NE(app.findByPicture("weixin" + std::to_string(c.picture) + ".jpg"), nullptr);
        EXPECT_EQ(ui()->getPicture()->getScale(), 2);
        // The length is cast before the subtraction, so a text longer than 140 would give a
        // negative number instead of wrapping around.
        const int remaining = 140 - static_cast<int>(engine::utf8::length(SendWeiboUI::shareText(c.textIndex)));
        EXPECT_EQ(counter()->getString(), std::to_string(remaining));
        EXPECT_EQ(counter()->getPosition(), (engine::Vec2{630, 240}));
        EXPECT_EQ(ui()->getMenu()->getChildrenCount(), 4u);
        EXPECT_TRUE(testsupport::HeadlessApp::isTappable(app.findByPicture("WeiBoUI/delete@2x.png")));
    }
    // Each build closed the one before: one board on the scene.
    int boards = 0;
    for (const auto& child : scene->getChildren()) boards += child.get() == ui()->getBoard();
    EXPECT_EQ(boards, 1);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

TEST_F(SendWeiboUITest, CounterCountsCharactersNotBytesAndTurnsRedPastTheLimit) {
    open(WEIBO_SINA, 0, 0);
    ui()->ClearString();
    EXPECT_EQ(counter()->getString(), "140");
    struct Case {
        std::string typed;
        int remaining;
        bool red;
    };
    // The rows add up, since typeMore appends: two characters leave 138, another 138 leave exactly
    // 0, which is not red yet, and one more gives -1. Each Chinese character takes three UTF-8
    // bytes, so counting bytes would show 134 after the first row.
    const Case cases[] = {
        {"守城", 138, false},
        {std::string(138, 'a'), 0, false},
        {"卫", -1, true},
    };
    for (const Case& c : cases) {
        typeMore(c.typed);
        EXPECT_EQ(counter()->getString(), std::to_string(c.remaining)) << c.typed;
        EXPECT_EQ(counter()->getColor() == (engine::Color3B{255, 0, 0}), c.red) << c.typed;
    }
    ui()->OnSend();
    EXPECT_TRUE(ui()->isBuilt()) << "a text over the limit is not sent";
    EXPECT_TRUE(calls.empty());
}

TEST_F(SendWeiboUITest, SendHandsTheTextAndPictureToTheRightHostClass) {
    struct Case {
        WeiBoType kind;
        const char* classPath;
        const char* method;
    };
    for (const Case& c : {Case{WEIBO_SINA, KJNIPackageName, "SendWeiboApi_Sina"},
                          Case{WEIBO_TENCENT, Platform::kWeiboDialogClass, "SendWeiboApi_TC"}}) {
        // Both rows share one fixture, and each expects exactly one call.
        calls.clear();
        // Draws 1 and 3 give text 1 and picture 4; the host receives the picture as its number in
        // text form.
        open(c.kind, 1, 3);
        typeMore("!");
        ui()->OnSend();
        EXPECT_FALSE(ui()->isBuilt());
        EXPECT_EQ(ui()->getBoard(), nullptr);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].classPath, c.classPath);
        EXPECT_EQ(calls[0].method, c.method);
        EXPECT_EQ(calls[0].text, SendWeiboUI::shareText(1) + "!");
        EXPECT_EQ(calls[0].picture, "4");
        // The sent text stays readable after the dialog has gone.
        EXPECT_EQ(ui()->GetString(), calls[0].text);
    }
}

TEST_F(SendWeiboUITest, ClearedTextIsSentAsTheFirstShareText) {
    // Draw 2 opens with text 2, so finding text 0 in the call can only come from the fallback for
    // an empty field.
    open(WEIBO_SINA, 2, 0);
    ui()->ClearString();
    ui()->OnSend();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].text, SendWeiboUI::shareText(0));
}

TEST_F(SendWeiboUITest, RemovedPictureIsStillSentByNumber) {
    // 7 % 5 + 1 picks picture 3. closeImage hides the picture and its button but leaves the
    // number, which OnSend still passes on.
    open(WEIBO_SINA, 0, 7);
    ui()->closeImage();
    EXPECT_FALSE(ui()->getPicture()->isVisible());
    EXPECT_FALSE(testsupport::HeadlessApp::isTappable(app.findByPicture("WeiBoUI/close@2x.png")));
    ui()->OnSend();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].picture, "3");
}

TEST_F(SendWeiboUITest, TappingTheButtons) {
    open(WEIBO_SINA, 0, 0);
    app.tap(testsupport::HeadlessApp::worldCenter(app.findByPicture("WeiBoUI/delete@2x.png")));
    EXPECT_EQ(ui()->getTextField()->getTextCopy(), "");
    EXPECT_EQ(counter()->getString(), "140");
    // Close: (70, h - 50) on the board, whose bottom left is at (32, 64).
    app.tap({32 + 70, 64 + 590});
    EXPECT_FALSE(ui()->isBuilt());
    EXPECT_TRUE(calls.empty());
    // The field was emptied above. Unlike OnSend, closing does not put the first share text in
    // place of an empty one.
    EXPECT_EQ(ui()->GetString(), "") << "closing keeps the field's text as the share text";
}

TEST_F(SendWeiboUITest, SendOrCloseWithoutABoardDoesNothing) {
    ui()->closeDialog();
    ui()->OnSend();
    ui()->ClearString();
    ui()->closeImage();
    // Showing does not build a board by itself, so the dialog is still unbuilt afterwards.
    ui()->showDialog();
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(ui()->isBuilt());
}

TEST_F(SendWeiboUITest, ASceneChangeTakesTheBoardAway) {
    open(WEIBO_SINA, 0, 0);
    app.director().replaceScene(engine::Scene::create());
    app.step(2);
    EXPECT_EQ(ui()->getBoard(), nullptr);
    // Sending with the board gone must not reach the host, and the open after it shows that the
    // dialog can be built again on the new scene.
    ui()->OnSend();
    EXPECT_TRUE(calls.empty());
    open(WEIBO_TENCENT, 0, 0);
    EXPECT_NE(ui()->getBoard(), nullptr);
}

TEST_F(SendWeiboUITest, TouchesRelayedByTheLayerReachTheMenuOnlyWhenItTookThem) {
    open(WEIBO_SINA, 0, 0);
    const engine::Vec2 clear = testsupport::HeadlessApp::worldCenter(app.findByPicture("WeiBoUI/delete@2x.png"));
    struct Case {
        engine::Vec2 down, up;
        bool clears;
    };
    const Case cases[] = {
        {{5, 5}, clear, false},  // began off every button: the end is not passed on
        {clear, clear, true},
    };
    for (const Case& c : cases) {
        // Refilled for each row, so an empty field afterwards comes from this row's touch.
        ui()->getTextField()->setText("x");
        engine::Touch* touch = engine::Touch::create(0, c.down);
        // The answer is true even at (5, 5), so it does not tell whether the menu took the touch;
        // the field's text does.
        EXPECT_TRUE(ui()->ccTouchBegan(touch)) << "the layer answers every touch";
        touch->moveTo(c.up);
        ui()->ccTouchMoved(touch);
        ui()->ccTouchCancelled(touch);  // passed on as an end
        EXPECT_EQ(ui()->getTextField()->getTextCopy().empty(), c.clears);
    }
}
