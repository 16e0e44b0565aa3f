// One timed enemy group of a level; its id is its start time in ms of battle time.
#pragma once

#include "engine/Containers.h"

class CKrEnemyAndBossInfo : public engine::Ref {
public:
    int m_iId = 0;
    engine::RefPtr<engine::Array> m_pEnemies;  // CKrEnemyAndBossCharInfo in file order
};
