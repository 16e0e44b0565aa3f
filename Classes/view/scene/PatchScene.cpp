#include "view/scene/PatchScene.h"

engine::Scene* PatchScene::scene() { return sceneWith(create()); }

PatchScene* PatchScene::create() { return engine::createAutoreleased<PatchScene>(); }

bool PatchScene::init() { return initStandIn("PatchScene", {24, 32, 64, 255}); }
