#include "view/ui/LoadingLayer.h"

#include "app/GameConfig.h"
#include "engine/NotificationCenter.h"
#include "net/JLoader.h"

LoadingLayer::~LoadingLayer() { engine::NotificationCenter::getInstance().removeAllObservers(this); }

void LoadingLayer::startLoadFile(const std::string& url, const std::string& name) {
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    for (const char* done : {GameConfig::EXCHANGE_XML_ON_LOAD, GameConfig::CACHE_XML_ON_LOAD})
        centre.addObserver(this, [this](engine::Ref*) { destory(); }, done);
    JLoader::GetInstance()->setWorking(true);
    JLoader::GetInstance()->startLoad(url, name);
}

void LoadingLayer::destory() {
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.removeObserver(this, GameConfig::EXCHANGE_XML_ON_LOAD);
    centre.removeObserver(this, GameConfig::CACHE_XML_ON_LOAD);
    JLoader::GetInstance()->setWorking(false);
    engine::RefPtr<LoadingLayer> self(this);
    removeFromParent();
}
