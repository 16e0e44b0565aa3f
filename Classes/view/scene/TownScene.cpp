#include "view/scene/TownScene.h"

engine::Scene* TownScene::scene() { return sceneWith(create(), kLayerTag); }

engine::Scene* TownScene::BackToWarSelect(int curChoose) {
    TownScene* town = create();
    if (town) town->m_warSelectChoice = curChoose;
    return sceneWith(town, kLayerTag);
}

engine::Scene* TownScene::BackToLevelRush() {
    TownScene* town = create();
    if (town) town->m_bLevelRush = true;
    return sceneWith(town, kLayerTag);
}

TownScene* TownScene::create() { return engine::createAutoreleased<TownScene>(); }

bool TownScene::init() { return initStandIn("TownScene", {32, 64, 32, 255}); }
