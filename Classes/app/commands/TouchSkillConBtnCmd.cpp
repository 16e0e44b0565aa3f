#include "app/commands/TouchSkillConBtnCmd.h"

#include "view/scene/LoadingScene.h"

TouchSkillConBtnCmd* TouchSkillConBtnCmd::create() { return engine::createAutoreleased<TouchSkillConBtnCmd>(); }

void TouchSkillConBtnCmd::execute() {
    fadeTo(LoadingScene::scene(LoadingScene::SCENE_TYPE_FIGHT));
}
