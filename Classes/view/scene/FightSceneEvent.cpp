/*
 * Defines the names under which battle notifications are posted and observed, and the factory for
 * the event that carries their data. Notifications are matched by name.
 */
#include "view/scene/FightSceneEvent.h"

const char* const FightSceneEvent::SOLDIER_CALL_BY_SKILL = "soldierSallBySKill";
const char* const FightSceneEvent::SOLDIER_SELECT = "soldierSelect";
const char* const FightSceneEvent::USE_SKILL = "useSkill";
const char* const FightSceneEvent::ONSTOPCTRLMAINPLAYER = "FightLayer::onStopCtrlMainPlayer";
const char* const FightSceneEvent::ONPAUSEFIGHTUILAYER = "FightUILayer::onPauseFightUILayer";
// FightScene registers this name and the next two, as well as "fightOver", as literals of its own.
// A change on one side only would cut the link without an error.
const char* const FightSceneEvent::CHANGE_TO_PREWAR_SCENE = "FightUILayer::onChangeToPrewarScene";
const char* const FightSceneEvent::RESTART_SCENE = "FightUILayer::onRestartScene";
const char* const FightSceneEvent::CHANGE_TOWN_SCENE = "FightUILayer::onChangeToTownScene";
const char* const FightSceneEvent::ON_APP_PAUSEGAME = "FightUILayer::onAppPauseGame";
const char* const FightSceneEvent::CHANGE_TO_WARSELECT = "GameBackToWarSelect";
const char* const FightSceneEvent::ADD_SCORE = "AddScore";
const char* const FightSceneEvent::UPDATE_TIME = "UpdateTime";
const char* const FightSceneEvent::Fight_OVER = "fightOver";

FightSceneEvent* FightSceneEvent::create() { return engine::createAutoreleased<FightSceneEvent>(); }
