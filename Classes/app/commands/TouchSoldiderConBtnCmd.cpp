/*
 * Creates the autoreleased command, with selectedSoldiers null until the controller sets it.
 */
#include "app/commands/TouchSoldiderConBtnCmd.h"

TouchSoldiderConBtnCmd* TouchSoldiderConBtnCmd::create() { return engine::createAutoreleased<TouchSoldiderConBtnCmd>(); }
