#include "engine/Ref.h"

#include "engine/Log.h"

#include <cassert>
#include <cstdlib>
#include <utility>
#include <vector>

namespace engine {

namespace {
int g_frameDepth = 0;
std::vector<Ref*> g_zombies;
// The innermost pool is last; index 0 is the frame's pool.
std::vector<std::vector<Ref*>> g_pools(1);
}  // namespace

Ref::Ref() = default;

Ref::~Ref() {
    if (m_alive) *m_alive = false;
}

void Ref::retain() {
    if (m_zombie) {
        // A zombie is already scheduled for destruction: resurrecting it leaks, never frees twice.
        assert(!"retain on a released object");
        Log::error("Ref: retain on a released object %p; it is kept alive", static_cast<void*>(this));
        m_zombie = false;
        for (auto& z : g_zombies) if (z == this) z = nullptr;
        if (m_alive) *m_alive = true;
    }
    ++m_count;
}

void Ref::release() {
    assert(m_count > 0);
    if (m_count == 0) return;
    if (--m_count == 0) {
        if (m_alive) *m_alive = false;
        ObjectLifetime::destroy(this);
    }
}

Ref* Ref::autorelease() {
    AutoreleasePool::add(this);
    return this;
}

const std::shared_ptr<bool>& Ref::aliveFlag() {
    if (!m_alive) m_alive = std::make_shared<bool>(m_count > 0 && !m_zombie);
    return m_alive;
}

void ObjectLifetime::beginFrame() { ++g_frameDepth; }

void ObjectLifetime::endFrame() {
    // Destroying one zombie may release others: the loop picks them up without recursion. The
    // list is walked in place, so a zombie resurrected meanwhile (its slot cleared) is spared.
    for (std::size_t i = 0; i < g_zombies.size(); ++i) {
        Ref* z = std::exchange(g_zombies[i], nullptr);
        delete z;
    }
    g_zombies.clear();
    if (g_frameDepth > 0) --g_frameDepth;
}

bool ObjectLifetime::inFrame() { return g_frameDepth > 0; }

std::size_t ObjectLifetime::pendingZombies() { return g_zombies.size(); }

void ObjectLifetime::destroy(Ref* object) {
    if (g_frameDepth > 0) {
        object->m_zombie = true;
        g_zombies.push_back(object);
        return;
    }
    // Outside frames: delete now, but flatten chains the destructor starts.
    static bool destroying = false;
    g_zombies.push_back(object);
    object->m_zombie = true;
    if (destroying) return;
    destroying = true;
    while (!g_zombies.empty()) {
        Ref* z = g_zombies.back();
        g_zombies.pop_back();
        delete z;
    }
    destroying = false;
}

void AutoreleasePool::add(Ref* object) { g_pools.back().push_back(object); }

void AutoreleasePool::drain() {
    // Releases may autorelease more objects: keep draining until the pool stays empty. By index:
    // a destructor opening a Scope may reallocate the list of pools.
    const std::size_t level = g_pools.size() - 1;
    while (!g_pools[level].empty()) {
        std::vector<Ref*> batch;
        batch.swap(g_pools[level]);
        for (Ref* object : batch) object->release();
    }
}

std::size_t AutoreleasePool::pendingCount() { return g_pools.back().size(); }

AutoreleasePool::Scope::Scope() { g_pools.emplace_back(); }

AutoreleasePool::Scope::~Scope() {
    drain();
    g_pools.pop_back();
}

}  // namespace engine
