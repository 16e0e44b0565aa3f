// The OpenGL ES 2.0 backend. Needs a current GL ES 2 context on the calling thread; GL objects
// are made on first use, so the backend may be built before the context. Consecutive quads
// sharing texture, blend function and scissor form one indexed draw.
#pragma once

#include "engine/Renderer.h"

#include <memory>

namespace engine {

class GLES2Renderer final : public Renderer {
public:
    GLES2Renderer();
    ~GLES2Renderer() override;

    TextureId createTexture(int width, int height, PixelFormat format, const void* pixels) override;
    void destroyTexture(TextureId texture) override;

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
    // Call between endFrame and the host's buffer swap.
    std::vector<uint8_t> readFrame(int& width, int& height) override;

    void contextLost() override;
    RendererStats stats() const override;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace engine
