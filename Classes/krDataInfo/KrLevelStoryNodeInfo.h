// One node of a level story.
#pragma once

#include "engine/Ref.h"
#include "krDataInfo/KrStoryNode.h"

class KrLevelStoryNodeInfo : public engine::Ref, public KrStoryNode {};
