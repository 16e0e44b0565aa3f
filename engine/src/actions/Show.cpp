/*
 * Makes the target node visible when the action fires.
 */
#include "engine/Show.h"

#include "engine/Node.h"


namespace engine {

Show* Show::create() { return createAutoreleased<Show>(); }

void Show::fire() { getTarget()->setVisible(true); }

}  // namespace engine
