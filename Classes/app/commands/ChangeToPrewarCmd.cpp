/*
 * Builds a new pre-battle scene when executed and fades to it; the destructor only logs that the
 * command is gone.
 */
#include "app/commands/ChangeToPrewarCmd.h"

#include "engine/Log.h"
#include "view/scene/PrewarScene.h"
#include "view/scene/SceneFade.h"

ChangeToPrewarCmd* ChangeToPrewarCmd::create() { return engine::createAutoreleased<ChangeToPrewarCmd>(); }

ChangeToPrewarCmd::~ChangeToPrewarCmd() { engine::Log::info("ChangeToPrewarCmd被销毁"); }

void ChangeToPrewarCmd::execute() {
    fadeToScene(PrewarScene::scene());
}
