// Base of every notification payload. A poster sets eventName to one of the shared name
// constants and posts the event under that name with the event as the object; observers that
// serve several names compare eventName with the constants by pointer, not by text.
#pragma once

#include "engine/Ref.h"

class Event : public engine::Ref {
public:
    ~Event() override = default;
    virtual bool init() { return true; }

    const char* eventName = nullptr;
};
