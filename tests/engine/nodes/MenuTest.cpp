#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/MenuItemLabel.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"

#include "support/HeadlessApp.h"
#include "support/LogCapture.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace testsupport;

namespace {
// A menu that prefers the last item under the touch (e.g. the one drawn on top).
class TopmostMenu : public Menu {
public:
    static TopmostMenu* create() {
        auto* menu = new TopmostMenu();
        menu->init();
        menu->autorelease();
        return menu;
    }

protected:
    MenuItem* itemForTouch(Touch* touch) override {
        MenuItem* found = nullptr;
        for (const auto& child : getChildren()) {
            auto* item = dynamic_cast<MenuItem*>(child.get());
            if (item && Rect({}, item->getContentSize()).containsPoint(item->convertToNodeSpace(touch->getLocation())))
                found = item;
        }
        return found;
    }
};

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.resources().write("btn_n.png", pngBytes(100, 40, {0, 0, 255, 255}));
        app.resources().write("btn_s.png", pngBytes(100, 40, {255, 0, 0, 255}));
        scene = Scene::create();
        layer = Layer::create();
        scene->addChild(layer);
        app.director().runWithScene(scene);
    }
    void TearDown() override { TextureCache::getInstance().removeAllTextures(); }

    // An item named `name` at menu-local point `at`, logging its activations.
    MenuItemImage* item(const std::string& name, Vec2 at) {
        MenuItemImage* i = MenuItemImage::create("btn_n", "btn_s", [this, name](Ref*) { fired.push_back(name); }, true);
        i->setPosition(at);
        return i;
    }

    HeadlessApp app;
    AutoreleasePool::Scope pool;  // released before the harness ends
    Scene* scene = nullptr;
    Layer* layer = nullptr;
    std::vector<std::string> fired;
};
}  // namespace

TEST_F(MenuTest, StartsAtTheCentreWithTheDefaultPriority) {
    Menu* menu = Menu::create();
    EXPECT_EQ(menu->getPosition(), Vec2(512, 384));
    EXPECT_EQ(menu->getHandlerPriority(), -128);
}

TEST_F(MenuTest, TapFiresAndTheSelectedImageShowsWhilePressed) {
    MenuItemImage* a = item("a", {0, 0});
    layer->addChild(Menu::create({a}));
    app.touchDown(0, {512, 384});
    EXPECT_TRUE(a->isSelected());
    EXPECT_TRUE(a->getSelectedImage()->isVisible());
    EXPECT_FALSE(a->getNormalImage()->isVisible());
    app.touchUp(0, {512, 384});
    EXPECT_EQ(fired, std::vector<std::string>{"a"});
    EXPECT_FALSE(a->isSelected());
    EXPECT_TRUE(a->getNormalImage()->isVisible());
}

TEST_F(MenuTest, MovingRepicksAndOnlyTheItemUnderTheReleaseFires) {
    layer->addChild(Menu::create({item("a", {-100, 0}), item("b", {100, 0})}));
    struct Case { const char* what; Vec2 release; bool cancel; std::vector<std::string> fired; };
    const Case cases[] = {
        {"press a, release on b", {612, 384}, false, {"b"}},
        {"press a, release outside", {512, 700}, false, {}},
        {"press a, cancel", {412, 384}, true, {}},
        {"press a, release on a", {412, 384}, false, {"a"}},
    };
    for (const Case& c : cases) {
        fired.clear();
        app.touchDown(0, {412, 384});
        app.touchMove(0, c.release);
        if (c.cancel) app.cancelAll();
        else app.touchUp(0, c.release);
        EXPECT_EQ(fired, c.fired) << c.what;
    }
}

TEST_F(MenuTest, HiddenDisabledAndHiddenLayerItemsTakeNoTouch) {
    MenuItemImage* a = item("a", {0, 0});
    Menu* menu = Menu::create({a});
    layer->addChild(menu);
    a->setVisible(false);
    app.tap({512, 384});
    a->setVisible(true);
    a->setEnabled(false);
    app.tap({512, 384});
    a->setEnabled(true);
    layer->setVisible(false);
    app.tap({512, 384});
    layer->setVisible(true);
    menu->setEnabled(false);
    app.tap({512, 384});
    EXPECT_TRUE(fired.empty());
    menu->setEnabled(true);
    app.tap({562, 404});  // the corner: edges are inclusive
    EXPECT_EQ(fired, std::vector<std::string>{"a"});
}

TEST_F(MenuTest, OverlapPicksFirstUnlessOverridden) {
    layer->addChild(Menu::create({item("first", {0, 0}), item("second", {20, 0})}));
    app.tap({515, 384});
    Menu* top = TopmostMenu::create();
    top->setPosition({200, 200});
    top->addChild(item("under", {0, 0}));
    top->addChild(item("over", {20, 0}));
    layer->addChild(top);
    app.tap({205, 200});
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "over"}));
}

TEST_F(MenuTest, OneNodeAsNormalAndSelectedIsAddedOnce) {
    LogCapture log;
    Sprite* image = Sprite::create("btn_n.png");
    MenuItemSprite* both = MenuItemSprite::create(image, image, [this](Ref*) { fired.push_back("both"); });
    ASSERT_TRUE(both);
    EXPECT_EQ(both->getChildrenCount(), 1u);
    EXPECT_TRUE(log.lines().empty());
    layer->addChild(Menu::create({both}));
    app.touchDown(0, {512, 384});
    EXPECT_TRUE(image->isVisible());
    app.touchUp(0, {512, 384});
    EXPECT_EQ(fired, std::vector<std::string>{"both"});
}

TEST_F(MenuTest, CallbackMayRemoveTheMenu) {
    Menu* menu = Menu::create();
    menu->addChild(MenuItemLabel::create(Label::create("Go", "Arial", 20), [&](Ref*) {
        fired.push_back("go");
        menu->removeFromParent();
    }));
    layer->addChild(menu);
    app.tap({512, 384});
    app.step();
    EXPECT_EQ(fired, std::vector<std::string>{"go"});
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

TEST_F(MenuTest, HarnessTapsAnItemFoundByItsPicture) {
    Menu* menu = Menu::create();
    menu->addChild(item("play", {-200, 0}));
    MenuItemImage* off = item("off", {200, 0});
    off->setEnabled(false);
    menu->addChild(off);
    layer->addChild(menu);
    app.step();

    Node* picture = app.findByPicture("btn_n.png");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(app.findByPicture("btn_n"), picture) << "the extension is optional";
    EXPECT_EQ(app.findByPicture("missing"), nullptr);
    EXPECT_EQ(HeadlessApp::worldCenter(picture), Vec2(312, 384));
    EXPECT_TRUE(HeadlessApp::isTappable(picture));
    app.tap(HeadlessApp::worldCenter(picture));
    EXPECT_EQ(fired, std::vector<std::string>{"play"});

    EXPECT_FALSE(HeadlessApp::isTappable(off)) << "disabled";
    off->setEnabled(true);
    layer->setVisible(false);
    EXPECT_FALSE(HeadlessApp::isTappable(off)) << "inside a hidden layer";
}

TEST_F(MenuTest, UnregisteredMidPressTheMenuClaimsAgainOnceBack) {
    enum class How { TouchDisabled, DelegateRemoved };
    for (const How how : {How::TouchDisabled, How::DelegateRemoved}) {
        SCOPED_TRACE(static_cast<int>(how));
        fired.clear();
        MenuItemImage* a = item("a", {0, 0});
        Menu* menu = Menu::create({a});
        layer->addChild(menu);
        app.touchDown(0, {512, 384});
        ASSERT_TRUE(menu->isTracking());
        if (how == How::TouchDisabled) menu->setTouchEnabled(false);
        else app.director().getTouchDispatcher().removeDelegate(menu);
        EXPECT_FALSE(menu->isTracking());
        EXPECT_FALSE(a->isSelected());
        app.touchUp(0, {512, 384});
        if (how == How::TouchDisabled) menu->setTouchEnabled(true);
        else menu->registerWithTouchDispatcher();
        app.tap({512, 384});
        EXPECT_EQ(fired, std::vector<std::string>{"a"});
        menu->removeFromParent();
    }
}
