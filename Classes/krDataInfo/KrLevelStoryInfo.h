// One level story (a dialogue before or after a level) with its nodes in file order.
#pragma once

#include "engine/Containers.h"

class KrLevelStoryInfo : public engine::Ref {
public:
    int m_iId = 0;
    engine::RefPtr<engine::Array> m_pNodes;  // KrLevelStoryNodeInfo
};
