// One node of the opening story, keyed by its row number from 1.
#pragma once

#include "engine/Ref.h"
#include "krDataInfo/KrStoryNode.h"

class KrStoryInfo : public engine::Ref, public KrStoryNode {
public:
    int m_iNumber = 0;
};
