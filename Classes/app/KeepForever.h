// For process-lifetime singletons of the object model: one extra reference that is never given back.
#pragma once

template <class T>
T* keepForever(T* object) {
    if (object) object->retain();
    return object;
}
