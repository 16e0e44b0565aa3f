// Base of the scene-change commands: a controller creates one, executes it at once and lets
// the autorelease pool drop it.
#pragma once

#include "engine/Ref.h"

class Command : public engine::Ref {
public:
    ~Command() override = default;
    virtual void execute() {}
    virtual bool init() { return true; }
};
