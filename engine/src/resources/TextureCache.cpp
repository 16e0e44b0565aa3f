/*
 * Shares textures by key, so a file is decoded once while its texture stays cached. File requests
 * are resolved to a full path, which is the key, then answered from the map or loaded through
 * insertFile(). The asynchronous path has a worker decode the pixels and meets the same map and
 * insertFile() in its finishing step. Reloading is passed on to a queue that covers live textures,
 * cached or not.
 */
#include "engine/TextureCache.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "resources/PngDecodeWorker.h"
#include "resources/TextureReloadQueue.h"

namespace engine {

namespace {
std::string withExtension(std::string_view path, bool addExtension) {
    std::string name(path);
    // "hero" becomes "hero.png" and "hero.png" stays as it is, but "hero.jpg" becomes
    // "hero.jpg.png".
    if (addExtension && !name.ends_with(".png")) name += ".png";
    return name;
}
}  // namespace

TextureCache& TextureCache::getInstance() {
    static TextureCache instance;
    return instance;
}

TextureCache::TextureCache() : m_reload(std::make_unique<TextureReloadQueue>()) {}
// Defined here, where the types held by the unique_ptr members are complete and can be deleted.
TextureCache::~TextureCache() = default;

Texture2D* TextureCache::addImage(std::string_view path, bool addExtension) {
    std::string name = withExtension(path, addExtension);
    if (name.ends_with(".pvr") || name.ends_with(".pvr.ccz")) {
        Log::warn("TextureCache: PVR textures are not supported: %s", name.c_str());
        return nullptr;
    }
    std::string fullPath = FileUtils::getInstance().fullPathForFilename(name);
    if (fullPath.empty()) return nullptr;
    // Looking up the resolved path lets different spellings that resolve to one file share a
    // texture.
    if (Texture2D* hit = textureForKey(fullPath)) return hit;
    return insertFile(fullPath, nullptr);
}

// Caches the texture after a successful load and not before, so a failed file leaves no entry and
// the next request tries again.
Texture2D* TextureCache::insertFile(const std::string& fullPath, const Image* decoded) {
    auto texture = RefPtr<Texture2D>::adopt(new Texture2D());
    if (!texture->initWithFile(fullPath, decoded)) {
        FileUtils::getInstance().noteMissing(fullPath);
        return nullptr;
    }
    m_textures[fullPath] = texture;
    // The map now holds a reference, which keeps the returned pointer valid after the local one
    // ends. Callers that need it beyond removal keep their own.
    return texture.get();
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
    auto texture = RefPtr<Texture2D>::adopt(new Texture2D());
    if (!texture->initWithImage(image)) {
        Log::warn("TextureCache: no image for key %s", key.c_str());
        return nullptr;
    }
    // An existing texture under this key is replaced, not reused.
    m_textures[key] = texture;
    return texture.get();
}

void TextureCache::addImageAsync(std::string_view path, std::function<void(Texture2D*)> done, bool addExtension,
                                 Ref* target) {
    std::string name = withExtension(path, addExtension);
    std::string fullPath = FileUtils::getInstance().fullPathForFilename(name);
    if (!m_decoder) m_decoder = std::make_unique<PngDecodeWorker>();
    // The texture takes the format in force now, whatever it is when the pixels arrive.
    const PixelFormat format = Texture2D::defaultPixelFormat();
    // The closure holds the target weakly, so a pending decode does not keep it alive. hasTarget
    // tells a target that has died from a request that never had one.
    auto finish = [this, fullPath, format, done = std::move(done), target = WeakRef<Ref>(target),
                   hasTarget = target != nullptr](DecodedPng* pixels) {
        // Held for the whole step, so the target cannot die between the check below and the
        // callback.
        const RefPtr<Ref> keepTarget(target.get());
        Texture2D* texture = nullptr;
        if (!fullPath.empty()) {
            // Looked up again because another request may have loaded the same file while this one
            // was decoding; the new pixels are then dropped.
            texture = textureForKey(fullPath);
            if (!texture && pixels) {
                auto image = RefPtr<Image>::adopt(new Image());
                // insertFile() leads to initWithFile(), which reads the default format, so the
                // format of the request has to be in force around it.
                const ScopedPixelFormat requested(format);
                if (image->initWithPixels(std::move(pixels->rgba), pixels->width, pixels->height))
                    texture = insertFile(fullPath, image.get());
            } else if (!texture) {
                FileUtils::getInstance().noteMissing(fullPath);
            }
        }
        // The callback is skipped for a dead target, but the texture stays cached for later
        // requests.
        if (hasTarget && !keepTarget) return;
        // The caller may drop its last use of the texture inside the callback.
        const RefPtr<Texture2D> keep(texture);
        if (done) done(texture);
    };
    // An unresolved path is passed on too; the finishing step then hands null to the callback.
    m_decoder->decode(fullPath, name, std::move(finish));
}

Texture2D* TextureCache::textureForKey(std::string_view key) const {
    auto it = m_textures.find(key);
    return it == m_textures.end() ? nullptr : it->second.get();
}

void TextureCache::removeTexture(Texture2D* texture) {
    std::erase_if(m_textures, [texture](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeTextureForKey(std::string_view key) {
    // Erased through an iterator, since erasing by a string_view key is not available before
    // C++23.
    if (auto it = m_textures.find(key); it != m_textures.end()) m_textures.erase(it);
}

void TextureCache::removeAllTextures() { m_textures.clear(); }

void TextureCache::removeUnusedTextures() {
    // A count of 1 is the cache's own reference.
    std::erase_if(m_textures, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

// Sums width x height x bytes per pixel over live textures, including those the cache has let go:
// 256x256 in RGBA8888 adds 262144.
std::size_t TextureCache::liveTextureBytes() {
    std::size_t total = 0;
    for (const Texture2D* texture : Texture2D::liveTextures()) total += texture->memoryBytes();
    return total;
}

void TextureCache::reloadAllTextures() {
    initReload();
    while (reloadOneByOne()) {
    }
}

void TextureCache::initReload() { m_reload->start(); }

// Go on until this returns false. Stopping when the cursor meets the count would leave out late
// textures, which join in the step after that.
bool TextureCache::reloadOneByOne() { return m_reload->step(); }

int TextureCache::reloadCount() const { return m_reload->count(); }

int TextureCache::reloadCursor() const { return m_reload->cursor(); }

bool TextureCache::isReloading() const { return m_reload->cursor() < m_reload->count(); }

}  // namespace engine
