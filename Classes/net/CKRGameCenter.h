// The game centre: on this platform it keeps nothing.
#pragma once

#include "app/CSingleton.h"

class CKRGameCenter : public CSingleton<CKRGameCenter> {
public:
    // Does nothing on this platform.
    void SaveHonor(int /*honour*/) {}
};
