#include "view/scene/PrewarScene.h"

engine::Scene* PrewarScene::scene() { return sceneWith(create()); }

PrewarScene* PrewarScene::create() { return engine::createAutoreleased<PrewarScene>(); }

bool PrewarScene::init() { return initStandIn("PrewarScene", {64, 48, 24, 255}); }
