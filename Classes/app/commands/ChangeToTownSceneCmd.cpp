#include "app/commands/ChangeToTownSceneCmd.h"

#include "view/scene/TownScene.h"

ChangeToTownSceneCmd* ChangeToTownSceneCmd::create() { return engine::createAutoreleased<ChangeToTownSceneCmd>(); }

void ChangeToTownSceneCmd::execute() {
    fadeTo(TownScene::scene());
}
