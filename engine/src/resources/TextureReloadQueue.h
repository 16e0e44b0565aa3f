// The one-by-one reload of live textures after a lost context: a queue taken when it starts,
// walked by a cursor; textures made meanwhile that missed the current renderer join at its end.
#pragma once

#include "engine/Ref.h"
#include "engine/Texture2D.h"

#include <vector>

namespace engine {

class TextureReloadQueue {
public:
    // Every live texture, cursor at 0 (a reload under way starts again).
    void start();
    // Re-creates the texture at the cursor and advances; false once none is left.
    bool step();
    int count() const { return static_cast<int>(m_queue.size()); }
    int cursor() const { return m_cursor; }

private:
    void queueLateTextures();

    std::vector<WeakRef<Texture2D>> m_queue;
    int m_cursor = 0;
    bool m_started = false;
};

}  // namespace engine
