/*
 * Removes the target node from its parent, with cleanup, when fired.
 */
#include "engine/RemoveSelf.h"

#include "engine/Node.h"


namespace engine {

RemoveSelf* RemoveSelf::create() { return createAutoreleased<RemoveSelf>(); }

void RemoveSelf::fire() { getTarget()->removeFromParentAndCleanup(true); }

}  // namespace engine
