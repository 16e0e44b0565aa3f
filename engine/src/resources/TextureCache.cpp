#include "engine/TextureCache.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "resources/PngDecoder.h"

#include <condition_variable>
#include <deque>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>
#include <unordered_set>

namespace engine {

namespace {
std::string withExtension(std::string_view path, bool addExtension) {
    std::string name(path);
    if (addExtension && !name.ends_with(".png")) name += ".png";
    return name;
}

std::vector<uint8_t> readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

// One worker decodes requests in order, so their completions reach the main thread in order.
struct TextureCache::AsyncLoader {
    struct Job {
        std::string name;
        std::string fullPath;  // "" when the file is missing
        std::function<void(Texture2D*)> done;
        WeakRef<Ref> target;  // touched on the main thread only
        bool hasTarget = false;
        PixelFormat format;   // the default when the request was made
    };

    explicit AsyncLoader(TextureCache& cache) : cache(cache), worker([this] { run(); }) {}
    // Requests not yet decoded are dropped (with their callbacks) here, on the main thread.
    ~AsyncLoader() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_one();
        worker.join();
    }

    void push(Job job) {
        {
            std::lock_guard lock(mutex);
            jobs.push_back(std::move(job));
        }
        wake.notify_one();
    }

    void run() {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return stopping || !jobs.empty(); });
                if (stopping) return;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            // Plain pixels cross to the main thread, which alone makes Refs of them.
            DecodedPng pixels;
            const bool decoded = !job.fullPath.empty() && decodePng(readWholeFile(job.fullPath), job.name, pixels);
            MainThread::post([cache = &cache, job = std::move(job), decoded, pixels = std::move(pixels)]() mutable {
                RefPtr<Image> image;
                if (decoded) {
                    image = RefPtr<Image>::adopt(new Image());
                    if (!image->initWithPixels(std::move(pixels.rgba), pixels.width, pixels.height)) image.reset();
                }
                const RefPtr<Ref> keepTarget(job.target.get());
                if (job.hasTarget && !keepTarget) job.done = nullptr;
                cache->finishAsync(job.fullPath, image.get(), job.format, job.done);
            });
        }
    }

    TextureCache& cache;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;
    bool stopping = false;
    std::thread worker;
};

TextureCache& TextureCache::getInstance() {
    static TextureCache instance;
    return instance;
}

TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

Texture2D* TextureCache::addImage(std::string_view path, bool addExtension) {
    std::string name = withExtension(path, addExtension);
    if (name.ends_with(".pvr") || name.ends_with(".pvr.ccz")) {
        Log::warn("TextureCache: PVR textures are not supported: %s", name.c_str());
        return nullptr;
    }
    std::string fullPath = FileUtils::getInstance().fullPathForFilename(name);
    if (fullPath.empty()) return nullptr;
    if (Texture2D* hit = textureForKey(fullPath)) return hit;
    return insertFile(fullPath, nullptr);
}

Texture2D* TextureCache::insertFile(const std::string& fullPath, const Image* decoded) {
    auto texture = RefPtr<Texture2D>::adopt(new Texture2D());
    if (!texture->initWithFile(fullPath, decoded)) {
        FileUtils::getInstance().noteMissing(fullPath);
        return nullptr;
    }
    m_textures[fullPath] = texture;
    return texture.get();
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
    auto texture = RefPtr<Texture2D>::adopt(new Texture2D());
    if (!texture->initWithImage(image)) {
        Log::warn("TextureCache: no image for key %s", key.c_str());
        return nullptr;
    }
    m_textures[key] = texture;
    return texture.get();
}

void TextureCache::addImageAsync(std::string_view path, std::function<void(Texture2D*)> done, bool addExtension,
                                 Ref* target) {
    std::string name = withExtension(path, addExtension);
    std::string fullPath = FileUtils::getInstance().fullPathForFilename(name);
    if (!m_async) m_async = std::make_unique<AsyncLoader>(*this);
    m_async->push({name, fullPath, std::move(done), WeakRef<Ref>(target), target != nullptr,
                   Texture2D::defaultPixelFormat()});
}

void TextureCache::finishAsync(const std::string& fullPath, const Image* decoded, PixelFormat format,
                               const std::function<void(Texture2D*)>& done) {
    Texture2D* texture = nullptr;
    if (!fullPath.empty()) {
        texture = textureForKey(fullPath);
        if (!texture && decoded) {
            const ScopedPixelFormat requested(format);
            texture = insertFile(fullPath, decoded);
        }
        else if (!texture) FileUtils::getInstance().noteMissing(fullPath);
    }
    // The caller may drop its last use of the texture inside the callback.
    RefPtr<Texture2D> keep(texture);
    if (done) done(texture);
}

Texture2D* TextureCache::textureForKey(std::string_view key) const {
    auto it = m_textures.find(key);
    return it == m_textures.end() ? nullptr : it->second.get();
}

void TextureCache::removeTexture(Texture2D* texture) {
    std::erase_if(m_textures, [texture](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeTextureForKey(std::string_view key) {
    if (auto it = m_textures.find(key); it != m_textures.end()) m_textures.erase(it);
}

void TextureCache::removeAllTextures() { m_textures.clear(); }

void TextureCache::removeUnusedTextures() {
    std::erase_if(m_textures, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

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

void TextureCache::initReload() {
    m_reloadQueue.clear();
    for (Texture2D* texture : Texture2D::liveTextures()) m_reloadQueue.emplace_back(texture);
    m_reloadCursor = 0;
    m_reloadStarted = true;
}

void TextureCache::queueTexturesCreatedDuringReload() {
    std::unordered_set<const Texture2D*> queued;
    for (const WeakRef<Texture2D>& entry : m_reloadQueue) {
        if (const Texture2D* texture = entry.get()) queued.insert(texture);
    }
    for (Texture2D* texture : Texture2D::liveTextures()) {
        if (!queued.contains(texture) && !texture->isOnCurrentRenderer()) m_reloadQueue.emplace_back(texture);
    }
}

bool TextureCache::reloadOneByOne() {
    // Textures made while the reload runs join it when they missed the current renderer (made
    // while none was attached), so none is left without its picture.
    if (m_reloadStarted && !isReloading()) queueTexturesCreatedDuringReload();
    if (!isReloading()) {
        m_reloadStarted = false;
        return false;
    }
    if (Texture2D* texture = m_reloadQueue[std::size_t(m_reloadCursor)].get()) {
        if (!texture->reload()) Log::warn("TextureCache: reload failed for %s", texture->sourcePath().c_str());
    }
    ++m_reloadCursor;
    return true;
}

}  // namespace engine
