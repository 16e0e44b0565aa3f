// One int in a reference-counted object.
#include "app/KrInteger.h"

KrInteger* KrInteger::create(int value) {
    return engine::createAutoreleased<KrInteger>(value);
}
