// Saves a tutorial record with every track behind the player, into the writable folder in force:
// for scenarios of a returning player, whom the tutorial no longer holds.
#pragma once

#include "view/Teaching/CTeachingData.h"

namespace testsupport {

inline bool SaveFinishedTutorial() {
    CTeachingData* tutorial = CSingleton<CTeachingData>::instance();
    tutorial->Init();
    tutorial->GotoTownSceneStep(11);
    tutorial->GotoPrewarSceneStep(3);
    tutorial->GotoFightingSceneStep(9);
    const bool saved = tutorial->Save();
    tutorial->Fini();
    return saved;
}

}  // namespace testsupport
