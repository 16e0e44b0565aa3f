// Textures by key (the full path of a file, or a caller's key for in-memory images). Files can
// also be decoded on a worker (PngDecodeWorker) and every live texture reloaded after a lost GL
// context (TextureReloadQueue); the cache itself is main-thread only.
#pragma once

#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Texture2D.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PngDecodeWorker;
class TextureReloadQueue;

class TextureCache {
public:
    static TextureCache& getInstance();
    ~TextureCache();

    // `addExtension` appends ".png" unless the name has it. A hit returns the cached texture
    // whatever the default format; a missing or undecodable file gives null (logged once).
    Texture2D* addImage(std::string_view path, bool addExtension = false);
    // Replaces any entry under `key`.
    Texture2D* addImage(Image* image, const std::string& key);
    // Decodes on a worker thread; the texture is made, in the default pixel format in force at
    // the request, and `done` called on the main thread at the start of a frame, in request
    // order (null on failure). A `target` is held weakly: once it
    // is gone `done` is skipped; during the call it is retained.
    void addImageAsync(std::string_view path, std::function<void(Texture2D*)> done, bool addExtension = false,
                       Ref* target = nullptr);

    Texture2D* textureForKey(std::string_view key) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(std::string_view key);
    void removeAllTextures();
    // Drops entries that only the cache holds.
    void removeUnusedTextures();
    std::size_t cachedCount() const { return m_textures.size(); }
    // Bytes of every live texture in its pixel format.
    static std::size_t liveTextureBytes();

    // After a lost context: re-create every live texture at once, or one per call.
    void reloadAllTextures();
    void initReload();
    // Re-creates the entry at the cursor and advances; false once all are done. Textures created
    // after initReload that are not on the current renderer join the queue before it ends.
    bool reloadOneByOne();
    int reloadCount() const;
    int reloadCursor() const;
    bool isReloading() const;

private:
    TextureCache();
    Texture2D* insertFile(const std::string& fullPath, const Image* decoded);

    // Keys to textures; the cache holds one reference to each.
    std::map<std::string, RefPtr<Texture2D>, std::less<>> m_textures;
    // The asynchronous loads' worker, started by the first request.
    std::unique_ptr<PngDecodeWorker> m_decoder;
    std::unique_ptr<TextureReloadQueue> m_reload;
};

}  // namespace engine
