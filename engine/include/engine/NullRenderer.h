// The headless backend: keeps object sizes, a checksum of each texture's pixels and what the
// current frame drew (primitives in world points, scissor rects), but no pixels.
#pragma once

#include "engine/Renderer.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class NullRenderer : public Renderer {
public:
    TextureId createTexture(int width, int height, PixelFormat format, const void* pixels) override;
    void destroyTexture(TextureId texture) override;
    // Size of a live texture, or 0×0.
    Size textureSize(TextureId texture) const;
    // FNV-1a of the bytes uploaded (in the texture's format); 0 for none or an unknown id.
    uint64_t texturePixelHash(TextureId texture) const;

    void beginFrame(const Viewport& viewport) override;
    void endFrame() override;

    void drawQuad(TextureId texture, const Vertex (&quad)[4], BlendFunc blend) override;
    void drawTriangles(const std::vector<Vec2>& points, Color4F color) override;
    void drawLines(const std::vector<Vec2>& points, Color4F color, float width, bool closed) override;
    void pushScissor(const Rect& world) override;
    void popScissor() override;

    RenderTargetId createRenderTarget(int width, int height) override;
    void destroyRenderTarget(RenderTargetId target) override;
    void beginRenderTarget(RenderTargetId target, const Color4F* clearColor) override;
    void endRenderTarget() override;
    TextureId renderTargetTexture(RenderTargetId target) const override;
    std::vector<uint8_t> readRenderTarget(RenderTargetId target) override;
    std::vector<uint8_t> readFrame(int& width, int& height) override;
    void contextLost() override;
    RendererStats stats() const override;
    bool drawsPixels() const override { return false; }

    // Frames begun so far, and primitives submitted in the last (or current) frame.
    int framesDrawn() const { return m_frames; }
    int trianglesDrawn() const { return m_triangles; }
    int linesDrawn() const { return m_lines; }
    int scissorDepth() const { return m_scissorDepth; }
    const Viewport& viewport() const { return m_viewport; }
    struct Primitive {
        bool lines;  // else triangles
        std::vector<Vec2> points;
        Color4F color;
    };
    // Since the current (or last) frame began.
    const std::vector<Primitive>& primitives() const { return m_primitives; }
    const std::vector<Rect>& scissorsPushed() const { return m_scissors; }

private:
    struct Target {
        int width, height;
        TextureId texture;
    };
    void breakBatch() { m_batchOpen = false; }

    struct TextureRecord {
        Size size;
        uint64_t pixelHash;
    };
    std::unordered_map<TextureId, TextureRecord> m_textures;
    std::vector<Primitive> m_primitives;
    std::vector<Rect> m_scissors;
    std::unordered_map<RenderTargetId, Target> m_targets;
    uint32_t m_nextId = 1;
    Viewport m_viewport;
    int m_frames = 0;
    RendererStats m_last;
    RendererStats m_current;
    int m_triangles = 0, m_lines = 0, m_scissorDepth = 0;
    bool m_batchOpen = false;
    TextureId m_batchTexture = 0;
    BlendFunc m_batchBlend;
};

}  // namespace engine
