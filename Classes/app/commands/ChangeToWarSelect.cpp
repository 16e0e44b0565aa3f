/*
 * Creates the autoreleased command and logs its destruction; execute is the inherited empty one.
 */
#include "app/commands/ChangeToWarSelect.h"

#include "engine/Log.h"

ChangeToWarSelect* ChangeToWarSelect::create() { return engine::createAutoreleased<ChangeToWarSelect>(); }

ChangeToWarSelect::~ChangeToWarSelect() { engine::Log::info("ChangeToWarSelect被销毁"); }
