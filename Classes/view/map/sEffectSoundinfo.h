// One entry of the battle's delayed-sound list: the animation whose bound sound is due and the
// seconds left before it plays.
#pragma once

#include <string>

struct sEffectSoundinfo {
    std::string m_strAnimName;
    float m_fDelay = 0;
};
