/*
 * Makes the target node invisible when it fires.
 */
#include "engine/Hide.h"

#include "engine/Node.h"


namespace engine {

Hide* Hide::create() { return createAutoreleased<Hide>(); }

void Hide::fire() { getTarget()->setVisible(false); }

}  // namespace engine
