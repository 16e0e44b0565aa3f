// The device id that identifies the player's device to the game server: the settings' default
// until the host reports the real one.
#pragma once

#include "engine/Containers.h"

class DeviceInfoDelegate {
public:
    static const char* GetMacAddress();
    // Stores the host's text as it is.
    static void MakeMacAddress_Android(const char* text);
    static void MakeMacAddress_IOS() {}

    // Held for the whole run (never released at exit, when the object model is gone).
    static engine::String* MAC_ADDRESS;
};
