/*
 * Defines the two event names and creates the autoreleased event, whose cartoonIndex is 0 until
 * set.
 */
#include "app/events/BattleCartoonEvent.h"

const char* const BattleCartoonEvent::SHOW_BATTLE_CARTOON = "showBattleCartoon";
const char* const BattleCartoonEvent::CARTOON_PLAY_COMPLETE = "cartoonPlayComplete";

BattleCartoonEvent* BattleCartoonEvent::create() { return engine::createAutoreleased<BattleCartoonEvent>(); }
