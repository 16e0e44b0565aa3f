/*
 * Fills the window with one colour and writes a name in its middle, while sceneWith wraps such a
 * layer in a scene.
 */
#include "view/scene/StandInLayer.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"

bool StandInLayer::initStandIn(std::string name, const engine::Color4B& color) {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    if (!initWithColor(color, window.width, window.height)) return false;
    // Stored once the colour layer is up, so a failed first call leaves standInName empty.
    m_name = std::move(name);
    engine::Label* caption = engine::Label::create(m_name + " (stand-in)", "Arial", 32);
    caption->setPosition({window.width / 2, window.height / 2});
    addChild(caption);
    engine::Log::info("stand-in scene: %s", m_name.c_str());
    return true;
}

engine::Scene* StandInLayer::sceneWith(StandInLayer* layer, int tag) {
    engine::Scene* scene = engine::Scene::create();
    // A null layer gives an empty scene, not null.
    if (scene && layer) scene->addChild(layer, 0, tag);
    return scene;
}
