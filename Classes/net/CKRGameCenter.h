// The game centre: nothing is recorded on this platform.
#pragma once

#include "app/CSingleton.h"

class CKRGameCenter : public CSingleton<CKRGameCenter> {
public:
    enum ARCHIEVEMENT { ARCHIEVEMENT_NONE = 0 };

    void SaveHonor(int /*honor*/) {}
    void SaveArchievement(ARCHIEVEMENT /*achievement*/) {}
};
