/*
 * Turns two town button events and the battle's return event into scene changes. init registers
 * the observers through registerCommand, which binds each name to a member function; that handler
 * creates a command and executes it at once. Defence and the return from battle lead to the same
 * command.
 */
#include "app/TownSceneController.h"

#include "app/KeepForever.h"
#include "app/commands/ChangeToChapterChooseCmd.h"
#include "app/commands/ChangeToPrewarCmd.h"
#include "app/events/TownSceneEvent.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "view/scene/FightSceneEvent.h"

// The first call creates the controller and registers its observers, so it must come before the
// first event.
TownSceneController* TownSceneController::GetInstance() {
    // Never released: the controller observes for the whole run.
    static TownSceneController* s_instance = keepForever(create());
    return s_instance;
}

TownSceneController* TownSceneController::create() { return engine::createAutoreleased<TownSceneController>(); }

bool TownSceneController::init() {
    engine::Log::info("singleton TownSceneController created");
    registerCommand(TownSceneEvent::TOUCH_ATTACK_BTN, &TownSceneController::excuteCommand);
    registerCommand(TownSceneEvent::TOUCH_DEFENCE_BTN, &TownSceneController::excuteCommand);
    registerCommand(FightSceneEvent::CHANGE_TO_WARSELECT, &TownSceneController::excuteCommand1);
    return true;
}

// Logged as an error because the reference kept by GetInstance should prevent destruction.
TownSceneController::~TownSceneController() { engine::Log::error("Error!TownSceneController被销毁"); }

// The lambda captures a raw this, so the controller must outlive its observers.
void TownSceneController::registerCommand(const std::string& name, void (TownSceneController::*handler)(engine::Ref*)) {
    engine::NotificationCenter::getInstance().addObserver(
        this, [this, handler](engine::Ref* object) { (this->*handler)(object); }, name);
}

// A null object or one that is not an Event is logged; an Event with another name is ignored
// silently.
void TownSceneController::excuteCommand(engine::Ref* object) {
    auto* event = dynamic_cast<Event*>(object);
    if (!event) {
        engine::Log::warn("Warning! TownSceneController收到不明事件");
        return;
    }
    if (event->eventName == TownSceneEvent::TOUCH_ATTACK_BTN) {
        ChangeToPrewarCmd::create()->execute();
    } else if (event->eventName == TownSceneEvent::TOUCH_DEFENCE_BTN) {
        ChangeToChapterChooseCmd::create()->execute();
    }
}

// Takes no notice of the object, so a null one is fine.
void TownSceneController::excuteCommand1(engine::Ref*) { ChangeToChapterChooseCmd::create()->execute(); }
