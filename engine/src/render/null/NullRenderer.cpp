/*
 * Draws nothing but keeps the bookkeeping of a renderer: textures, targets, recorded primitives
 * and counters. Counts gather in m_current, which beginFrame clears and endFrame copies to m_last,
 * so stats() describes the last finished frame. Anything that would interrupt a run of quads calls
 * breakBatch, and the next quad then counts as a new draw call.
 */
#include "engine/NullRenderer.h"

#include "engine/PixelConversion.h"

#include <cstring>

namespace engine {

namespace {
// FNV-1a over 8-byte words, then the last bytes: every texture's pixels are hashed as it is
// created, and a word at a time takes an eighth of the steps.
uint64_t fnv1a(const uint8_t* bytes, std::size_t size) {
    constexpr uint64_t kPrime = 0x100000001b3ull;
    uint64_t hash = 0xcbf29ce484222325ull;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t word;
        // Copying through memcpy allows any alignment of the pixels. The word is read in the
        // machine's byte order, so hashes compare only between machines of equal endianness.
        std::memcpy(&word, bytes + i, 8);
        hash = (hash ^ word) * kPrime;
    }
    // With 20 bytes, two words are hashed above and the last four bytes singly here.
    for (; i < size; ++i) hash = (hash ^ bytes[i]) * kPrime;
    return hash;
}
}  // namespace

TextureId NullRenderer::createTexture(int width, int height, PixelFormat format, const void* pixels) {
    const TextureId id = m_nextId++;
    // Each factor is widened before multiplying, so large sides do not overflow int.
    const std::size_t bytes = std::size_t(width) * std::size_t(height) * std::size_t(bytesPerPixel(format));
    m_textures[id] = {Size(static_cast<float>(width), static_cast<float>(height)),
                      pixels ? fnv1a(static_cast<const uint8_t*>(pixels), bytes) : 0};
    return id;
}

void NullRenderer::destroyTexture(TextureId texture) { m_textures.erase(texture); }

Size NullRenderer::textureSize(TextureId texture) const {
    auto it = m_textures.find(texture);
    return it == m_textures.end() ? Size() : it->second.size;
}

// Zero means either an unknown id or a texture created without pixels.
uint64_t NullRenderer::texturePixelHash(TextureId texture) const {
    auto it = m_textures.find(texture);
    return it == m_textures.end() ? 0 : it->second.pixelHash;
}

void NullRenderer::beginFrame(const Viewport& viewport) {
    m_viewport = viewport;
    ++m_frames;
    m_current = {};
    m_triangles = m_lines = 0;
    m_primitives.clear();
    m_scissors.clear();
    // The first quad of a frame must open a batch even if it matches the last quad of the previous
    // one.
    breakBatch();
}

void NullRenderer::endFrame() { m_last = m_current; }

void NullRenderer::drawQuad(TextureId texture, const Vertex (&)[4], BlendFunc blend) {
    // Counts batches as the GL backend forms them: consecutive quads of one texture and blend.
    if (!m_batchOpen || texture != m_batchTexture || !(blend == m_batchBlend)) {
        ++m_current.drawCalls;
        m_batchOpen = true;
        m_batchTexture = texture;
        m_batchBlend = blend;
    }
    ++m_current.quads;
}

void NullRenderer::drawTriangles(const std::vector<Vec2>& points, Color4F color) {
    m_primitives.push_back({false, points, color});
    ++m_triangles;
    ++m_current.drawCalls;
    breakBatch();
}

void NullRenderer::drawLines(const std::vector<Vec2>& points, Color4F color, float, bool) {
    m_primitives.push_back({true, points, color});
    ++m_lines;
    ++m_current.drawCalls;
    breakBatch();
}

void NullRenderer::pushScissor(const Rect& world) {
    // The rectangle stays in m_scissors after the pop, as a record of the frame's pushes; only
    // m_scissorDepth follows the nesting.
    m_scissors.push_back(world);
    ++m_scissorDepth;
    breakBatch();
}

void NullRenderer::popScissor() {
    if (m_scissorDepth > 0) --m_scissorDepth;
    breakBatch();
}

RenderTargetId NullRenderer::createRenderTarget(int width, int height) {
    // Targets and textures draw on one counter: if it stands at 5, the target gets 5 and its
    // texture 6.
    const RenderTargetId id = m_nextId++;
    const TextureId texture = createTexture(width, height, PixelFormat::RGBA8888, nullptr);
    m_targets[id] = {width, height, texture};
    return id;
}

void NullRenderer::destroyRenderTarget(RenderTargetId target) {
    auto it = m_targets.find(target);
    if (it == m_targets.end()) return;
    // Must come before the erase, which invalidates the iterator.
    destroyTexture(it->second.texture);
    m_targets.erase(it);
}

void NullRenderer::beginRenderTarget(RenderTargetId, const Color4F*) { breakBatch(); }

void NullRenderer::endRenderTarget() { breakBatch(); }

TextureId NullRenderer::renderTargetTexture(RenderTargetId target) const {
    auto it = m_targets.find(target);
    return it == m_targets.end() ? 0 : it->second.texture;
}

std::vector<uint8_t> NullRenderer::readRenderTarget(RenderTargetId target) {
    auto it = m_targets.find(target);
    if (it == m_targets.end()) return {};
    return std::vector<uint8_t>(static_cast<std::size_t>(it->second.width) * it->second.height * 4, 0);
}

std::vector<uint8_t> NullRenderer::readFrame(int& width, int& height) {
    width = m_viewport.windowWidth;
    height = m_viewport.windowHeight;
    return std::vector<uint8_t>(static_cast<std::size_t>(width) * height * 4, 0);
}

// m_nextId keeps counting, so ids handed out before the loss are not given to new textures.
void NullRenderer::contextLost() {
    m_textures.clear();
    m_targets.clear();
    breakBatch();
}

RendererStats NullRenderer::stats() const {
    RendererStats s = m_last;
    // The texture count is the current one, unlike the per-frame counters.
    s.textures = static_cast<int>(m_textures.size());
    return s;
}

}  // namespace engine
