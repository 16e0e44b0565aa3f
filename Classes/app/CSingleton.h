// One instance per class T, built on first use and destroyed at process exit.
#pragma once

template <class T>
class CSingleton {
public:
    virtual ~CSingleton() = default;

    // The first call constructs T (thread-safe static initialisation); later calls return the same object.
    static T* instance() {
        static T s_instance;
        return &s_instance;
    }
};
