/*
 * Empties three picture caches, from the animations down to the raw textures, then logs how many
 * textures stay cached and how many texture bytes are still live.
 */
#include "view/scene/PictureCaches.h"

#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "view/map/CAnimationCache.h"

void purgePictureCaches() {
    CAnimationCache::Destroy();
    engine::SpriteFrameCache::getInstance().removeSpriteFrames();
    engine::TextureCache& textures = engine::TextureCache::getInstance();
    textures.removeAllTextures();
    engine::Log::info("texture cache after purge: %zu textures, %zu bytes live", textures.cachedCount(),
                      engine::TextureCache::liveTextureBytes());
}
