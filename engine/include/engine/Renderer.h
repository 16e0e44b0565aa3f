// The drawing contract between nodes and a backend (GL ES 2 or null). Nodes never call GL:
// they submit quads, triangles and lines in world (design) units; the backend batches them.
#pragma once

#include "engine/Geometry.h"

#include <cstdint>
#include <vector>

namespace engine {

enum class PixelFormat { RGBA8888, RGBA4444, RGB565 };

enum class BlendFactor { Zero, One, SrcAlpha, OneMinusSrcAlpha, DstAlpha, OneMinusDstAlpha };

struct BlendFunc {
    BlendFactor src = BlendFactor::One;
    BlendFactor dst = BlendFactor::OneMinusSrcAlpha;
    constexpr bool operator==(const BlendFunc&) const = default;
    // Premultiplied alpha, the default for textures.
    static constexpr BlendFunc premultiplied() { return {BlendFactor::One, BlendFactor::OneMinusSrcAlpha}; }
    static constexpr BlendFunc straightAlpha() { return {BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha}; }
};

// Backend object ids; 0 means none (a quad with texture 0 is drawn in its vertex colours).
using TextureId = uint32_t;
using RenderTargetId = uint32_t;

struct Vertex {
    Vec2 position;   // world units
    Vec2 uv;         // 0..1, v = 0 at the top row of the image
    Color4B color;   // premultiplied by the node's opacity
};

// A node's displayed colour and opacity as a vertex colour.
constexpr Color4B premultipliedColor(Color3B color, uint8_t opacity) {
    return {uint8_t(color.r * opacity / 255), uint8_t(color.g * opacity / 255), uint8_t(color.b * opacity / 255),
            opacity};
}

// Where the design space lands in the window, set by the view each frame.
struct Viewport {
    int windowWidth = 0, windowHeight = 0;  // pixels
    Rect pixels;                            // viewport rectangle in window pixels, origin bottom left
    Size design;                            // design size mapped onto `pixels`
};

struct RendererStats {
    int drawCalls = 0;   // batches flushed in the last frame
    int quads = 0;       // quads submitted in the last frame
    int textures = 0;    // live textures
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // Pixels are tightly packed rows, top row first, in `format`'s layout
    // (RGBA8888: 4 bytes; RGBA4444 and RGB565: one native-endian uint16 per pixel).
    virtual TextureId createTexture(int width, int height, PixelFormat format, const void* pixels) = 0;
    virtual void destroyTexture(TextureId texture) = 0;

    virtual void beginFrame(const Viewport& viewport) = 0;
    virtual void endFrame() = 0;

    // Corners in the order bottom left, bottom right, top left, top right.
    virtual void drawQuad(TextureId texture, const Vertex (&quad)[4], BlendFunc blend) = 0;
    // Solid triangles (polygons, discs) in one straight-alpha colour: a list, three points each.
    virtual void drawTriangles(const std::vector<Vec2>& points, Color4F color) = 0;
    // A polyline through the points, `width` world units wide; `closed` joins the last to the first.
    virtual void drawLines(const std::vector<Vec2>& points, Color4F color, float width, bool closed) = 0;

    // Clip to a world rectangle, intersected with the enclosing clip.
    virtual void pushScissor(const Rect& world) = 0;
    virtual void popScissor() = 0;

    // Offscreen 32-bit targets; while bound, world units are the target's pixels.
    virtual RenderTargetId createRenderTarget(int width, int height) = 0;
    virtual void destroyRenderTarget(RenderTargetId target) = 0;
    virtual void beginRenderTarget(RenderTargetId target, const Color4F* clearColor) = 0;
    virtual void endRenderTarget() = 0;
    virtual TextureId renderTargetTexture(RenderTargetId target) const = 0;
    // RGBA8888, top row first; the null backend gives transparent pixels of the right size.
    virtual std::vector<uint8_t> readRenderTarget(RenderTargetId target) = 0;
    // The last drawn frame of the window, RGBA8888 top row first.
    virtual std::vector<uint8_t> readFrame(int& width, int& height) = 0;

    // The GL context is gone: forget every backend object (ids become invalid).
    virtual void contextLost() = 0;

    virtual RendererStats stats() const = 0;

    // False for backends that keep sizes only (headless): text then uses fixed metrics and
    // textures skip decoding.
    virtual bool drawsPixels() const { return true; }
};

}  // namespace engine
