/*
 * Asks LoadingScene for its fight type when executed and fades to the scene it returns.
 */
#include "app/commands/TouchSkillConBtnCmd.h"

#include "view/scene/LoadingScene.h"
#include "view/scene/SceneFade.h"

TouchSkillConBtnCmd* TouchSkillConBtnCmd::create() { return engine::createAutoreleased<TouchSkillConBtnCmd>(); }

void TouchSkillConBtnCmd::execute() {
    fadeToScene(LoadingScene::scene(LoadingScene::SCENE_TYPE_FIGHT));
}
