// A delegate or data source held weakly. When it is a Ref (every node is), get() is null once
// it is gone and lock() keeps it alive for the length of a call; a delegate that is not a Ref
// is the setter's to outlive the widget.
#pragma once

#include "engine/Ref.h"

namespace engine {

template <class T>
class WeakDelegate {
public:
    // Retains the delegate while it lives.
    class Locked {
    public:
        Locked(RefPtr<Ref> keep, T* delegate) : m_keep(std::move(keep)), m_delegate(delegate) {}
        T* operator->() const { return m_delegate; }
        T* get() const { return m_delegate; }
        explicit operator bool() const { return m_delegate != nullptr; }

    private:
        RefPtr<Ref> m_keep;
        T* m_delegate;
    };

    WeakDelegate() = default;
    void reset(T* delegate = nullptr) {
        m_delegate = delegate;
        Ref* ref = dynamic_cast<Ref*>(delegate);
        m_ref.reset(ref);
        m_tracked = ref != nullptr;
    }
    T* get() const { return m_delegate && (!m_tracked || m_ref.get()) ? m_delegate : nullptr; }
    Locked lock() const {
        T* delegate = get();
        return Locked(RefPtr<Ref>(m_tracked ? m_ref.get() : nullptr), delegate);
    }

private:
    T* m_delegate = nullptr;
    WeakRef<Ref> m_ref;
    bool m_tracked = false;
};

}  // namespace engine
