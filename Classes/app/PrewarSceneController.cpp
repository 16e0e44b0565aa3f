/*
 * Listens for three pre-battle events and runs a command for each. GetInstance builds the
 * controller once, init registers the observers, and each notification ends in excuteCmd, which
 * creates an autoreleased command and executes it at once.
 */
#include "app/PrewarSceneController.h"

#include "app/CSound.h"
#include "app/KeepForever.h"
#include "app/commands/ChangeToTownSceneCmd.h"
#include "app/commands/TouchSkillConBtnCmd.h"
#include "app/commands/TouchSoldiderConBtnCmd.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "view/scene/PrewarSceneEvent.h"

// The first call registers the observers, so it must come before the first event is posted.
// Calling create directly would register a second set.
PrewarSceneController* PrewarSceneController::GetInstance() {
    // Never released: the controller observes for the whole run.
    static PrewarSceneController* s_instance = keepForever(create());
    return s_instance;
}

PrewarSceneController* PrewarSceneController::create() { return engine::createAutoreleased<PrewarSceneController>(); }

bool PrewarSceneController::init() {
    engine::Log::info("singleton PrewarSceneController created");
    registerCmd(PrewarSceneEvent::TOUCH_BACK_BTN);
    registerCmd(PrewarSceneEvent::TOUCH_SOLDIER_CONTINUE_BTN);
    registerCmd(PrewarSceneEvent::TOUCH_SKILL_CONTINUE_BTN);
    return true;
}

void PrewarSceneController::registerCmd(const std::string& name) {
    engine::NotificationCenter::getInstance().addObserver(this, [this](engine::Ref* object) { excuteCmd(object); }, name);
}

// The cast also gives null for a null object, so both cases leave here.
void PrewarSceneController::excuteCmd(engine::Ref* object) {
    auto* event = dynamic_cast<PrewarSceneEvent*>(object);
    if (!event) return;
    if (event->eventName == PrewarSceneEvent::TOUCH_BACK_BTN) {
        ChangeToTownSceneCmd::create()->execute();
    } else if (event->eventName == PrewarSceneEvent::TOUCH_SOLDIER_CONTINUE_BTN) {
        TouchSoldiderConBtnCmd* command = TouchSoldiderConBtnCmd::create();
        // Set before execute, since create leaves it null.
        command->selectedSoldiers = event->payload;
        command->execute();
    } else if (event->eventName == PrewarSceneEvent::TOUCH_SKILL_CONTINUE_BTN) {
        // Music stops before the fade to the loading scene begins; the other two branches leave it
        // playing.
        CSound::GetInstance()->StopMusic();
        TouchSkillConBtnCmd::create()->execute();
    }
}
