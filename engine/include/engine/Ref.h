// Reference-counted object model: intrusive counts, autorelease, strong and weak handles.
// Objects live on the main thread. A release that reaches zero while a frame is running
// turns the object into a zombie (weak handles expire at once) that is destroyed after the
// frame's autorelease drain, so a callback may drop the last reference to its own target.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

namespace engine {

class Ref {
public:
    Ref();
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    void release();
    // Queues one release for the end of the current frame (or the innermost pool scope).
    Ref* autorelease();

    unsigned referenceCount() const { return m_count; }
    bool isZombie() const { return m_zombie; }

    // Shared liveness flag read by WeakRef; created on first use.
    const std::shared_ptr<bool>& aliveFlag();

private:
    friend class ObjectLifetime;
    unsigned m_count = 1;
    bool m_zombie = false;
    std::shared_ptr<bool> m_alive;
};

// Controls when objects whose count reached zero are destroyed.
class ObjectLifetime {
public:
    // While a frame runs, deletions are deferred to endFrame().
    static void beginFrame();
    // Destroys queued zombies (iteratively: long ownership chains do not recurse).
    static void endFrame();
    static bool inFrame();
    static std::size_t pendingZombies();

private:
    friend class Ref;
    static void destroy(Ref* object);
};

// Collects autoreleased objects; the frame's pool is drained at the end of each frame.
class AutoreleasePool {
public:
    static void add(Ref* object);
    // Releases everything added to the innermost pool.
    static void drain();
    static std::size_t pendingCount();

    // A nested pool for tools and tests: objects autoreleased inside are released at scope exit.
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };
};

// Strong handle: retains on copy, releases on destruction.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : m_ptr(object) { if (m_ptr) m_ptr->retain(); }
    RefPtr(const RefPtr& other) : RefPtr(other.m_ptr) {}
    RefPtr(RefPtr&& other) noexcept : m_ptr(std::exchange(other.m_ptr, nullptr)) {}
    template <class U>
    RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() { if (m_ptr) m_ptr->release(); }

    RefPtr& operator=(RefPtr other) noexcept { std::swap(m_ptr, other.m_ptr); return *this; }

    // Takes over a reference the caller already owns (no retain).
    static RefPtr adopt(T* object) { RefPtr p; p.m_ptr = object; return p; }

    T* get() const { return m_ptr; }
    T* operator->() const { return m_ptr; }
    T& operator*() const { return *m_ptr; }
    explicit operator bool() const { return m_ptr != nullptr; }
    void reset() { RefPtr().swap(*this); }
    void swap(RefPtr& other) noexcept { std::swap(m_ptr, other.m_ptr); }

    friend bool operator==(const RefPtr& a, const RefPtr& b) { return a.m_ptr == b.m_ptr; }
    friend bool operator==(const RefPtr& a, const T* b) { return a.m_ptr == b; }

private:
    T* m_ptr = nullptr;
};

// Weak handle: reads null once the object's count reached zero (even before its destructor runs).
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* object) { reset(object); }

    void reset(T* object = nullptr) {
        m_ptr = object;
        m_alive = object ? static_cast<Ref*>(object)->aliveFlag() : nullptr;
    }
    T* get() const { return (m_alive && *m_alive) ? m_ptr : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool expired() const { return get() == nullptr; }
    RefPtr<T> lock() const { return RefPtr<T>(get()); }

private:
    T* m_ptr = nullptr;
    std::shared_ptr<bool> m_alive;
};

// Two-phase creation: construct, init, autorelease; a failed init gives nullptr.
template <class T, class... Args>
T* createAutoreleased(Args&&... args) {
    T* object = new T();
    if (!object->init(std::forward<Args>(args)...)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace engine
