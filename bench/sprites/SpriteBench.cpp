// Sprite throughput: N moving sprites from one sheet, drawn through our node tree and GL ES 2
// backend, against SDL2's own renderer (SDL_RenderCopy of the same sheet) on the same GL, in
// the same run. Google Benchmark reports frame times at fixed N; then the largest N that holds
// 60 fps is searched for each, with their ratio, and the showcase's texture memory is reported
// in RGBA4444 and RGBA8888. Under Xvfb the GL is Mesa's llvmpipe: LP_NUM_THREADS limits its threads.
#include "showcase/ShowcaseScene.h"
#include "showcase/ShowcaseSheet.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/gles2/GLES2Renderer.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

using namespace engine;

namespace {
constexpr int kWidth = 1024, kHeight = 768;
constexpr int kCell = 48;  // a frame of the sheet
// Drawn at a third of the cell, so per-sprite cost rather than software fill rate decides.
constexpr int kSide = 16;
// About 16.67 ms, the time one frame may take at 60 fps.
constexpr double kBudgetMs = 1000.0 / 60;
constexpr int kFramesPerSample = 20;
constexpr int kSamples = 3;
// Sprites alternate between these two by i % 2, as the SDL side alternates between the first two
// cells of the sheet.
const char* const kFrames[] = {"red.png", "green.png"};

// Where sprite i is in frame f: the same walk for both renderers.
SDL_Point positionOf(int i, int f) { return {(i * 37 + f * 3) % (kWidth - kSide), (i * 91 + f * 2) % (kHeight - kSide)}; }

// The engine's side of the comparison. When the window cannot be opened, the constructor stops
// early and the other methods must not be called; ok() tells.
class Ours {
public:
    explicit Ours(const std::string& sheet) {
        m_window = SdlWindow::open({"ours", kWidth, kHeight, false, false, false});
        if (!m_window) return;
        // The renderer comes after the window, whose GL context it needs.
        m_renderer = std::make_unique<GLES2Renderer>();
        Director* director = Director::getInstance();
        director->setRenderer(m_renderer.get());
        director->getOpenGLView().setFrameSize(kWidth, kHeight);
        director->getOpenGLView().setDesignResolutionSize(kWidth, kHeight, ResolutionPolicy::NoBorder);
        SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet);
        director->runWithScene(Scene::create());
    }
    // The Director outlives this object and holds a plain pointer to the renderer, so it must let
    // go before the members are destroyed.
    ~Ours() { Director::getInstance()->setRenderer(nullptr); }
    bool ok() const { return m_window != nullptr; }
    SdlWindow& window() { return *m_window; }

    void setCount(int n) {
        // The SDL renderer has a context of its own in the same thread, so ours is made current
        // before any GL work.
        m_window->makeCurrent();
        Scene* scene = Scene::create();
        // Needs the sheet's frames in the cache, so main() adds them again after the memory
        // measurement has cleared it. One batch holds all sprites, since they share the sheet's
        // texture.
        m_batch = SpriteBatchNode::createWithTexture(SpriteFrameCache::getInstance().spriteFrameByName("red.png")->texture());
        m_sprites.clear();
        for (int i = 0; i < n; ++i) {
            Sprite* sprite = Sprite::createWithSpriteFrameName(kFrames[i % 2]);
            // With the anchor in the corner, a position names the sprite's lower left corner,
            // which frame() relies on.
            sprite->setAnchorPoint({0, 0});
            sprite->setScale(float(kSide) / kCell);
            m_batch->addChild(sprite);
            m_sprites.push_back(sprite);
        }
        scene->addChild(m_batch.get());
        Director::getInstance()->replaceScene(scene);
        // Draws the new scene once here, so its first-frame work falls before the timed frames.
        frame();
    }

    void frame() {
        m_window->makeCurrent();
        ++m_frame;
        for (std::size_t i = 0; i < m_sprites.size(); ++i) {
            SDL_Point p = positionOf(int(i), m_frame);
            // SDL counts y from the top and the engine from the bottom. A p.y of 0 becomes 768 -
            // 16 - 0 = 752, which puts the sprite's upper edge at 768.
            m_sprites[i]->setPosition({float(p.x), float(kHeight - kSide - p.y)});
        }
        // A fixed step rather than the measured time keeps the work of a frame independent of the
        // machine's speed.
        Director::getInstance()->mainLoop(1.0 / 60);
        m_window->swap();
    }

private:
    // Members are destroyed in reverse order: the batch, then the renderer, then the window with
    // the GL context they use. Keep this order.
    std::unique_ptr<SdlWindow> m_window;
    std::unique_ptr<GLES2Renderer> m_renderer;
    RefPtr<SpriteBatchNode> m_batch;
    std::vector<Sprite*> m_sprites;  // owned by the batch
    int m_frame = 0;
};

// The same scene through SDL's own renderer. The handles start as null, so the constructor may
// return at any failure and the destructor frees what was made.
class SdlRenderer {
public:
    explicit SdlRenderer(const std::string& sheetPng) {
        // Both hints must precede what they steer: the driver is chosen when the renderer is
        // created, the filter when the texture is.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // ours filters linearly too
        m_window = SDL_CreateWindow("SDL_Renderer", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
        m_renderer = m_window ? SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        Image sheet;
        if (!m_renderer || !sheet.initWithImageFile(sheetPng)) return;
        // On a little-endian machine this format is the bytes R, G, B, A in memory, four per
        // pixel, hence the row length of width * 4.
        m_texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, sheet.width(), sheet.height());
        SDL_UpdateTexture(m_texture, nullptr, sheet.data().data(), sheet.width() * 4);
        // The sheet holds premultiplied pixels, as ours does.
        SDL_SetTextureBlendMode(m_texture, SDL_ComposeCustomBlendMode(
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
        // The driver hint is a preference, so the name of the driver in use is printed for the
        // reader of the results.
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(m_renderer, &info);
        std::printf("SDL_Renderer driver: %s\n", info.name);
    }
    // The texture goes first, because destroying the renderer frees its textures too.
    ~SdlRenderer() {
        if (m_texture) SDL_DestroyTexture(m_texture);
        if (m_renderer) SDL_DestroyRenderer(m_renderer);
        if (m_window) SDL_DestroyWindow(m_window);
    }
    // The texture is made last, so having it means the window and the renderer exist as well.
    bool ok() const { return m_texture != nullptr; }
    // No objects per sprite are kept here; frame() works out each position and copies directly.
    void setCount(int n) { m_count = n; }

    void frame() {
        ++m_frame;
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
        SDL_RenderClear(m_renderer);
        for (int i = 0; i < m_count; ++i) {
            SDL_Point p = positionOf(i, m_frame);
            SDL_Rect source{(i % 2) * kCell, 0, kCell, kCell}, target{p.x, p.y, kSide, kSide};
            SDL_RenderCopy(m_renderer, m_texture, &source, &target);
        }
        SDL_RenderPresent(m_renderer);
    }

private:
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Texture* m_texture = nullptr;
    int m_count = 0;
    int m_frame = 0;
};

// Gives both sides one shape, so the same measuring code drives them. The functions refer to the
// objects in main(), which must outlive them.
struct Contender {
    const char* name;
    std::function<void(int)> setCount;
    std::function<void()> frame;
};

// The best of a few samples: other processes on the machine only ever make a sample slower.
double frameMs(const Contender& c, int n) {
    c.setCount(n);
    // Three untimed frames let the new count settle before the samples start.
    for (int i = 0; i < 3; ++i) c.frame();
    double best = 1e9;
    for (int sample = 0; sample < kSamples; ++sample) {
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kFramesPerSample; ++i) c.frame();
        std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        best = std::min(best, spent.count() / kFramesPerSample);
    }
    return best;
}

// Doubles until a frame takes longer than 1/60 s, then bisects to within 2 %.
int largestCountAt60(const Contender& c) {
    // From here on lo is the largest count known to fit, with 0 taken as fitting unmeasured, and
    // hi is the upper bound. Doubling ends at the first count that is too slow or at 1 << 20,
    // which is itself not measured.
    int lo = 0, hi = 256;
    while (hi < (1 << 20) && frameMs(c, hi) <= kBudgetMs) lo = hi, hi *= 2;
    // At lo = 4096 the search stops once the gap is 81 or less; for small counts it stops at 16.
    // If even 16 sprites are too slow, the result is 0.
    while (hi - lo > std::max(16, lo / 50)) {
        int mid = (lo + hi) / 2;
        (frameMs(c, mid) <= kBudgetMs ? lo : hi) = mid;
    }
    return lo;
}

// Builds the showcase with its textures in the given format and reads the live texture bytes while
// the scene still holds them.
std::size_t showcaseBytes(PixelFormat format, const std::string& sheet) {
    ScopedPixelFormat scope(format);
    std::size_t bytes = 0;
    {
        // This block releases the scene and the autoreleased objects before the caches are emptied
        // below. Emptying them makes the next call load its textures anew in its own format.
        AutoreleasePool::Scope pool;
        RefPtr<showcase::ShowcaseScene> scene = showcase::ShowcaseScene::create(sheet);
        bytes = TextureCache::liveTextureBytes();
    }
    SpriteFrameCache::getInstance().removeSpriteFrames();
    TextureCache::getInstance().removeAllTextures();
    return bytes;
}
}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::string folder = (std::filesystem::temp_directory_path() / "korvath-sprite-bench/").string();
    FileUtils::getInstance().setWritablePath(folder);
    std::string sheet = showcase::writeShowcaseSheet(folder);
    if (sheet.empty()) return 1;

    Ours ours(sheet);
    SdlRenderer sdl(folder + "sheet.png");
    if (!ours.ok() || !sdl.ok()) {
        std::fprintf(stderr, "sprite_bench: needs a display with GL ES 2 (try tests/screenshots/on-virtual-display.sh)\n");
        return 1;
    }
    // Creating the SDL renderer made its context current, so ours is brought back before textures
    // are dropped and loaded.
    ours.window().makeCurrent();
    // The constructor of Ours loaded the sheet; dropping it keeps it out of the first measurement.
    SpriteFrameCache::getInstance().removeSpriteFrames();
    TextureCache::getInstance().removeAllTextures();
    std::size_t low = showcaseBytes(PixelFormat::RGBA4444, sheet);
    std::size_t full = showcaseBytes(PixelFormat::RGBA8888, sheet);
    SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet);

    // The benchmarks registered below keep references to these elements and run later, so the
    // array has to live until they have finished.
    const Contender contenders[] = {
        {"ours", [&](int n) { ours.setCount(n); }, [&] { ours.frame(); }},
        {"sdl_renderer", [&](int n) { sdl.setCount(n); }, [&] { sdl.frame(); }},
    };
    for (const Contender& c : contenders) {
        // Setting the count stays outside the timed loop. The run with 0 sprites shows what an
        // empty frame costs.
        benchmark::RegisterBenchmark((std::string("frame/") + c.name).c_str(), [&c](benchmark::State& state) {
            c.setCount(int(state.range(0)));
            for (auto _ : state) c.frame();
        })->Arg(0)->Arg(1000)->Arg(8000)->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();

    int oursN = largestCountAt60(contenders[0]);
    int sdlN = largestCountAt60(contenders[1]);
    // The search can return 0, hence the guard on the division.
    std::printf("largest N at 60 fps: ours %d, SDL_Renderer %d, ratio %.2f\n", oursN, sdlN,
                sdlN > 0 ? double(oursN) / sdlN : 0.0);
    std::printf("showcase texture memory: RGBA4444 %zu bytes, RGBA8888 %zu bytes (%.0f %%)\n", low, full,
                full ? 100.0 * double(low) / double(full) : 0.0);
    benchmark::Shutdown();
    return 0;
}
