// The host's boxes in the game window, headless: the exit confirmation the game asks for with
// Back (quit saves the profile, stay and Back again leave the game running) and the payment
// question of `--pay ask`, each answered by a tap on its buttons while the game under it gets no touch.
#include "HostActivity.h"
#include "HostBox.h"
#include "PayDialog.h"

#include "game/net/NetFixture.h"

#include "app/GameConfig.h"
#include "engine/FileUtils.h"
#include "engine/Jni.h"
#include "engine/Scene.h"
#include "net/Platform.h"
#include "support/HeadlessApp.h"
#include "vo/ConfigData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using desktop::HostBox;
using desktop::PayAnswer;
using nettest::LocalServer;

namespace {

// A layer under the boxes that counts the touches it is offered.
class GameLayer : public engine::Layer {
public:
    bool ccTouchBegan(engine::Touch*) override {
        ++touches;
        return true;
    }
    int touches = 0;
};

class HostBoxesTest : public nettest::NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        app = std::make_unique<testsupport::HeadlessApp>();
        // The profile stays in the fixture's folder.
        engine::FileUtils::getInstance().setWritablePath(m_writable.path());
        engine::Scene* scene = engine::Scene::create();
        game = engine::createAutoreleased<GameLayer>();
        game->setTouchEnabled(true);
        scene->addChild(game.get());
        app->director().runWithScene(scene);
        app->step();
    }
    void TearDown() override {
        app.reset();
        NetFixture::TearDown();
    }
    void install(PayAnswer answer) {
        engine::jni::clearRegistry();
        desktop::HostActivity::install({answer, desktop::askToPay});
    }
    // The profile as the save file holds it.
    static bool savedMusicOn() {
        ConfigData saved;
        saved.InitConfig();
        return saved.getSystemState(1);
    }

    std::unique_ptr<testsupport::HeadlessApp> app;
    engine::RefPtr<GameLayer> game;
};

}  // namespace

TEST_F(HostBoxesTest, BackAsksBeforeTheGameEndsAndQuittingKeepsAChangedSetting) {
    install(PayAnswer::Cancel);
    ASSERT_TRUE(profile->SaveConfig());
    ASSERT_TRUE(savedMusicOn());
    // The title's music switch turned off; its panel saves only when it closes.
    profile->setSystemStatefalse(1);

    enum class Step { Stay, BackAgain, TapBeside, Quit };
    struct Case {
        const char* what;
        Step step;
        bool boxLeft;  // the box is still shown after the step
        bool ended;
    } cases[] = {
        {"stay", Step::Stay, false, false},
        {"Back again", Step::BackAgain, false, false},
        {"a tap beside the buttons", Step::TapBeside, true, false},
        {"quit", Step::Quit, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!HostBox::current()) Platform::showCloseDialog();
        HostBox* box = HostBox::current();
        ASSERT_NE(box, nullptr) << "the exit confirmation";
        EXPECT_FALSE(app->director().hasEnded());
        switch (c.step) {
            case Step::Stay: app->tap(box->buttonCentre(false)); break;
            case Step::BackAgain: Platform::showCloseDialog(); break;
            case Step::TapBeside: app->tap({512, 384}); break;
            case Step::Quit: app->tap(box->buttonCentre(true)); break;
        }
        EXPECT_EQ(HostBox::current() != nullptr, c.boxLeft);
        EXPECT_EQ(app->director().hasEnded(), c.ended);
    }
    EXPECT_EQ(game->touches, 0) << "the game under the box got a touch";
    EXPECT_FALSE(savedMusicOn()) << "the changed setting was saved before the end";
}

TEST_F(HostBoxesTest, AskPutsThePaymentInABoxInTheWindow) {
    const auto order = [this] {
        Platform::callPaySDK(1, "60", "6", "", std::to_string(uid) + ":60");
        LocalServer::settle();
    };
    enum class Answer { Pay, Cancel, Back, SceneGoes };
    struct Case {
        const char* what;
        Answer answer;
        bool paid;
    } cases[] = {
        {"pay", Answer::Pay, true},
        {"cancel", Answer::Cancel, false},
        {"Back", Answer::Back, false},
        {"the scene is replaced", Answer::SceneGoes, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        install(PayAnswer::Ask);
        const std::uint32_t gold = profile->getGold();
        received();
        order();
        HostBox* box = HostBox::current();
        ASSERT_NE(box, nullptr) << "the payment box";
        EXPECT_TRUE(received().empty()) << "nothing is paid before the answer";
        switch (c.answer) {
            case Answer::Pay: app->tap(box->buttonCentre(true)); break;
            case Answer::Cancel: app->tap(box->buttonCentre(false)); break;
            case Answer::Back: Platform::showCloseDialog(); break;
            case Answer::SceneGoes:
                app->director().replaceScene(engine::Scene::create());
                app->step();
                break;
        }
        LocalServer::settle();
        EXPECT_EQ(HostBox::current(), nullptr);
        EXPECT_EQ(profile->getGold(), c.paid ? gold + 60 : gold);
        const std::vector<std::string> requests = received();
        EXPECT_EQ(std::count(requests.begin(), requests.end(), "Money/index"), c.paid ? 1 : 0);
    }
    EXPECT_EQ(game->touches, 0) << "the game under the box got a touch";
    EXPECT_FALSE(app->director().hasEnded()) << "Back answered the payment box, not the game";
}
