/*
 * Creates a timed action from nothing but its duration.
 */
#include "engine/DelayTime.h"


namespace engine {

DelayTime* DelayTime::create(float seconds) { return createAutoreleased<DelayTime>(seconds); }

}  // namespace engine
