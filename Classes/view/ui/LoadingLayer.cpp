/*
 * Covers the window while JLoader fetches a list, and takes itself down again. After create(),
 * startLoadFile turns the loader on and starts the request. An arriving list and a finished tap
 * both end in destory(), which drops touches and observers, turns the loader off and leaves the
 * parent. The loader's working flag is shared through its singleton, so it has to be on before a
 * fetch and is off after every close.
 */
#include "view/ui/LoadingLayer.h"

#include "app/GameConfig.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"
#include "net/JLoader.h"

LoadingLayer* LoadingLayer::create() { return engine::createAutoreleased<LoadingLayer>(); }

bool LoadingLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    engine::Log::info(".......addTargetedDelegate(this, -129, true)");
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    if (auto* dim = engine::Sprite::create("alphaBg.png")) {
        dim->setPosition({win.width / 2, win.height / 2});
        const engine::Size size = dim->getContentSize();
        // A picture without size would make the divisions below divide by zero, so it is added
        // unscaled.
        if (size.width > 0 && size.height > 0) {
            dim->setScaleX(win.width / size.width);
            dim->setScaleY(win.height / size.height);
        }
        addChild(dim);
    }
    auto* waiting = engine::Label::create("正在联网获取数据，请等待......", "STHeitiTC-Medium", 30);
    waiting->setPosition({win.width / 2, win.height / 2});
    addChild(waiting);
    auto* cancel = engine::Label::create("(点击屏幕取消)", GameConfig::GAME_FONT, 24);
    cancel->setPosition({win.width / 2, win.height / 2 - 30});
    addChild(cancel);
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    // The layer does not know which list will be requested, so it listens for both names. Either
    // one closes it.
    for (const char* name : {GameConfig::EXCHANGE_XML_ON_LOAD, GameConfig::CACHE_XML_ON_LOAD})
        centre.addObserver(this, [this](engine::Ref* object) { onLoadComplte(object); }, name);
    return true;
}

void LoadingLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher().addTargetedDelegate(this, kTouchPriority, true);
}

// Covers a layer that is destroyed without destory(); the callbacks hold a plain this.
LoadingLayer::~LoadingLayer() { engine::NotificationCenter::getInstance().removeAllObservers(this); }

void LoadingLayer::startLoadFile(const std::string& url, const std::string& loadName) {
    // The flag must be on before the load begins, since an earlier destory() left it off and a
    // list is not parsed in that state.
    JLoader::GetInstance()->setWorking(true);
    JLoader::GetInstance()->startLoad(url, loadName);
}

void LoadingLayer::onLoadComplte(engine::Ref*) { destory(); }

// Claiming every touch is what brings the matching ccTouchEnded here, where lifting the finger
// anywhere cancels the wait.
bool LoadingLayer::ccTouchBegan(engine::Touch*) { return true; }

void LoadingLayer::ccTouchEnded(engine::Touch*) { destory(); }

// Serves both success and cancel. Input and observers are cut first, so a second tap or a late
// notification cannot start the closing again.
void LoadingLayer::destory() {
    engine::Log::info(".......removeDelegate(this)");
    setTouchEnabled(false);
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.removeObserver(this, GameConfig::EXCHANGE_XML_ON_LOAD);
    centre.removeObserver(this, GameConfig::CACHE_XML_ON_LOAD);
    // A list that arrives later is not parsed.
    JLoader::GetInstance()->setWorking(false);
    // Leaving the parent may release the last reference; this one keeps the layer alive to the end
    // of the function.
    engine::RefPtr<LoadingLayer> keep(this);
    removeAllChildren();
    removeFromParent();
}
