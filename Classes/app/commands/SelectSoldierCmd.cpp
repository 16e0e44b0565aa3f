/*
 * Creates the autoreleased command; its execute is the empty one from Command.
 */
#include "app/commands/SelectSoldierCmd.h"

SelectSoldierCmd* SelectSoldierCmd::create() { return engine::createAutoreleased<SelectSoldierCmd>(); }
