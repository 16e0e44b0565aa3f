// Two-phase creation with a named init: construct, run `init`, autorelease; null when init fails.
#pragma once

namespace engine {

template <class T, class Init>
T* createWith(Init&& init) {
    T* object = new T();
    if (!init(*object)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace engine
