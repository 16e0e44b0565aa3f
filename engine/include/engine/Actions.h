// Every action, for callers that use many.
#pragma once

#include "engine/Animate.h"
#include "engine/AppearanceActions.h"
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/MoveActions.h"
#include "engine/ProgressTo.h"
#include "engine/TransformActions.h"
