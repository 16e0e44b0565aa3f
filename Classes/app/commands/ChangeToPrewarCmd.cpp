#include "app/commands/ChangeToPrewarCmd.h"

#include "engine/Log.h"
#include "view/scene/PrewarScene.h"

ChangeToPrewarCmd* ChangeToPrewarCmd::create() { return engine::createAutoreleased<ChangeToPrewarCmd>(); }

ChangeToPrewarCmd::~ChangeToPrewarCmd() { engine::Log::info("ChangeToPrewarCmd被销毁"); }

void ChangeToPrewarCmd::execute() {
    fadeTo(PrewarScene::scene());
}
