#include "view/scene/LoadingScene.h"

engine::Scene* LoadingScene::scene(SCENE_TYPE type) { return sceneWith(create(type)); }

LoadingScene* LoadingScene::create(SCENE_TYPE type) { return engine::createAutoreleased<LoadingScene>(type); }

bool LoadingScene::init(SCENE_TYPE type) {
    m_type = type;
    return initStandIn("LoadingScene", {48, 48, 48, 255});
}
