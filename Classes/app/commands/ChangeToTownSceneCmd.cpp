/*
 * Builds a new town scene on each execute and fades to it at once.
 */
#include "app/commands/ChangeToTownSceneCmd.h"

#include "view/scene/SceneFade.h"
#include "view/scene/TownScene.h"

ChangeToTownSceneCmd* ChangeToTownSceneCmd::create() { return engine::createAutoreleased<ChangeToTownSceneCmd>(); }

void ChangeToTownSceneCmd::execute() {
    fadeToScene(TownScene::scene());
}
