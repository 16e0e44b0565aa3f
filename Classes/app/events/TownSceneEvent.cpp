/*
 * Names the notifications of the two town buttons, creates their shared event autoreleased and
 * logs its destruction.
 */
#include "app/events/TownSceneEvent.h"

#include "engine/Log.h"

const char* const TownSceneEvent::TOUCH_ATTACK_BTN = "touchAttackBtn";
const char* const TownSceneEvent::TOUCH_DEFENCE_BTN = "touchDefenceBtn";

TownSceneEvent* TownSceneEvent::create() { return engine::createAutoreleased<TownSceneEvent>(); }

TownSceneEvent::~TownSceneEvent() { engine::Log::info("TownSceneEvent被销毁"); }
