#include "app/GameEntry.h"

#include "app/GameApplication.h"
#include "app/ReloadLayer.h"
#include "engine/Director.h"
#include "engine/TextureCache.h"

namespace GameEntry {

void onSurfaceCreated(int width, int height) {
    if (!engine::Application::getInstance()) {
        engine::Director::getInstance()->getOpenGLView().setFrameSize(static_cast<float>(width), static_cast<float>(height));
        // Owned by the engine's application slot until destroyApplication; never torn down
        // implicitly at exit, when the engine it uses may already be gone.
        auto* application = new GameApplication();
        application->run();
        return;
    }
    // The renderer re-creates its own GL state (shaders, caches, defaults) on the new context.
    engine::TextureCache::getInstance().reloadAllTextures();
    ReloadLayer::node();
}

void destroyApplication() { delete engine::Application::getInstance(); }

}  // namespace GameEntry
