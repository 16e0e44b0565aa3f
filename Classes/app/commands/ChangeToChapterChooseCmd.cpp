/*
 * Builds a town scene opened on the war select and fades to it.
 */
#include "app/commands/ChangeToChapterChooseCmd.h"

#include "engine/Log.h"
#include "view/scene/SceneFade.h"
#include "view/scene/TownScene.h"
#include "vo/ConfigData.h"

ChangeToChapterChooseCmd* ChangeToChapterChooseCmd::create() { return engine::createAutoreleased<ChangeToChapterChooseCmd>(); }

ChangeToChapterChooseCmd::~ChangeToChapterChooseCmd() { engine::Log::info("ChangeToChapterChooseCmd被销毁"); }

// The chapter choice is read here, not in create, so it must be stored before execution.
void ChangeToChapterChooseCmd::execute() {
    fadeToScene(TownScene::BackToWarSelect(ConfigData::GetInstance()->getCurChoose()));
}
