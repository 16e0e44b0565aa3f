#include "resources/TextureReloadQueue.h"

#include "engine/Log.h"

#include <unordered_set>

namespace engine {

void TextureReloadQueue::start() {
    m_queue.clear();
    for (Texture2D* texture : Texture2D::liveTextures()) m_queue.emplace_back(texture);
    m_cursor = 0;
    m_started = true;
}

void TextureReloadQueue::queueLateTextures() {
    std::unordered_set<const Texture2D*> queued;
    for (const WeakRef<Texture2D>& entry : m_queue) {
        if (const Texture2D* texture = entry.get()) queued.insert(texture);
    }
    for (Texture2D* texture : Texture2D::liveTextures()) {
        if (!queued.contains(texture) && !texture->isOnCurrentRenderer()) m_queue.emplace_back(texture);
    }
}

bool TextureReloadQueue::step() {
    // Textures made while the reload runs join it when they missed the current renderer (made
    // while none was attached), so none is left without its picture.
    if (m_started && m_cursor >= count()) queueLateTextures();
    if (m_cursor >= count()) {
        m_started = false;
        return false;
    }
    if (Texture2D* texture = m_queue[static_cast<std::size_t>(m_cursor)].get()) {
        if (!texture->reload()) Log::warn("TextureCache: reload failed for %s", texture->sourcePath().c_str());
    }
    ++m_cursor;
    return true;
}

}  // namespace engine
