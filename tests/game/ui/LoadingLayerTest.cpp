// The network-wait overlay: what closes it, what it leaves behind, and that it swallows touches.
#include "../scene/SceneFixture.h"

#include "app/GameConfig.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/NotificationCenter.h"
#include "net/JLoader.h"
#include "view/ui/LoadingLayer.h"

#include <functional>

namespace {

using scenetest::SceneFixture;

// Puts the overlay on a running town while the loader is busy, then closes it by a tap or by
// either list's notice and checks what remains. The town owns the overlay, so the tests hold only
// weak references and see its release as an expired one. Each call of showOverlay runs a new town
// and replaces the plain pointer kept here.
class LoadingLayerTest : public SceneFixture {
protected:
    LoadingLayer* showOverlay() {
        town = runTown();
        LoadingLayer* overlay = LoadingLayer::create();
        town->addChild(overlay, 999);
        // The load starts once the overlay is in the scene, and one frame runs before the tests
        // look at it.
        overlay->startLoadFile(GameConfig::URL_HEAD() + GameConfig::EXCHANGE_XML_FILE_URL, GameConfig::EXCHANGE_XML_ON_LOAD);
        app.step();
        return overlay;
    }
    engine::Node* town = nullptr;
};

TEST_F(LoadingLayerTest, EitherListOrATapClosesItAndLeavesTheLoaderIdle) {
    struct Case {
        const char* what;
        std::function<void()> close;
    };
    const Case cases[] = {
        {"tap", [this] { app.tap({10, 10}); }},
        {"store list", [] { engine::NotificationCenter::getInstance().postNotification(GameConfig::EXCHANGE_XML_ON_LOAD); }},
        {"activity list", [] { engine::NotificationCenter::getInstance().postNotification(GameConfig::CACHE_XML_ON_LOAD); }},
    };
    // Each way of closing gets a new town and overlay, so no case depends on what the one before
    // it left.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::WeakRef<LoadingLayer> overlay(showOverlay());
        ASSERT_TRUE(JLoader::GetInstance()->isWorking());
        // The overlay is the town's single child, so a count of zero after closing means that it
        // has been removed.
        ASSERT_EQ(town->getChildrenCount(), 1u);
        c.close();
        app.step();
        EXPECT_EQ(town->getChildrenCount(), 0u);
        EXPECT_TRUE(overlay.expired());
        EXPECT_FALSE(JLoader::GetInstance()->isWorking()) << "a later reply is not parsed";
        EXPECT_FALSE(app.director().getTouchDispatcher().isRegistered(overlay.get()));
        // No observer is left: a later notice reaches nothing.
        engine::NotificationCenter::getInstance().postNotification(GameConfig::EXCHANGE_XML_ON_LOAD);
    }
}

TEST_F(LoadingLayerTest, NoTouchReachesTheOrdinaryMenusBelow) {
    const engine::WeakRef<LoadingLayer> overlay(showOverlay());
    int fired = 0;
    auto* item = engine::MenuItem::create([&fired](engine::Ref*) { ++fired; });
    // The item covers the whole 1024 by 768 area around its centre, so a tap that got past the
    // overlay would be sure to hit it.
    item->setContentSize({1024, 768});
    item->setPosition({512, 384});
    auto* menu = engine::Menu::create({item});
    menu->setPosition({0, 0});
    town->addChild(menu);  // registered after the overlay, at -128
    app.step();
    app.tap({512, 384});
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(overlay.expired()) << "the tap closed the overlay instead";
    // The same point again: with the overlay gone the tap reaches the item, which shows that the
    // first one was swallowed and did not miss.
    app.tap({512, 384});
    EXPECT_EQ(fired, 1);
}

}  // namespace
