#include "view/map/CBaseEntity.h"

bool CBaseEntity::m_bGameOver = false;
