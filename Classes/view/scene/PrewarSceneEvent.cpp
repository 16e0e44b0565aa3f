/*
 * Holds the names under which the pre-battle events are posted; the poster sets the same constant
 * as eventName and as the notification's name.
 */
#include "view/scene/PrewarSceneEvent.h"

const char* const PrewarSceneEvent::TOUCH_BACK_BTN = "touchBackBtn";
const char* const PrewarSceneEvent::TOUCH_SOLDIER_CONTINUE_BTN = "touchSoldierContinueBtn";
const char* const PrewarSceneEvent::TOUCH_SKILL_CONTINUE_BTN = "touchSkillContinueBtn";
const char* const PrewarSceneEvent::TOUCH_SELECT_SOLDIER = "touchSelectSoldier";
const char* const PrewarSceneEvent::REMOVE_CHOOSE_SOLDIER = "removeChooseSoldier";
const char* const PrewarSceneEvent::TOUCH_SELECT_SKILL = "touchSelectSkill";
// Posters and observers need the same text, capitals included.
const char* const PrewarSceneEvent::REMOVE_CHOOSE_SKILL = "removeChooseSKill";

PrewarSceneEvent* PrewarSceneEvent::create() { return engine::createAutoreleased<PrewarSceneEvent>(); }
