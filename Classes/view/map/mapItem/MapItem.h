// A battlefield entity that does not fight.
#pragma once

#include "view/map/CBaseEntity.h"

class MapItem : public CBaseEntity {};
