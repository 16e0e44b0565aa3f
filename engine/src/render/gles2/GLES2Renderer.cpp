/*
 * Draws quads, triangles and lines through OpenGL ES 2.0, collecting neighbouring quads with the
 * same texture and blending into one draw call. State holds the GL objects, the waiting batch and
 * a stack of surfaces: beginFrame puts the window at the bottom and beginRenderTarget stacks
 * targets on it. Whatever changes where or how the batch would be drawn has to flush it first,
 * because the waiting quads belong to the earlier state. GL objects are built on first use by
 * ensureReady and forgotten by contextLost, after which the next use builds them again. Drawing
 * needs a current GL context.
 */
#include "engine/gles2/GLES2Renderer.h"

#include "engine/Log.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <unordered_map>

namespace engine {

namespace {
// useProgram describes this layout to GL by offsets: 8 bytes of position, 8 of uv and 4 of colour.
// Padding or a new field would make the shaders read wrong data.
static_assert(sizeof(Vertex) == 20 && offsetof(Vertex, uv) == 8 && offsetof(Vertex, color) == 16,
              "vertices are uploaded as they are");

// 4096 quads have 16384 vertices, so the highest index is 16383, well within 65535.
constexpr int kMaxQuads = 4096;  // indices stay 16-bit
// Both programs are linked with these slots, so one attribute setup fits either.
constexpr GLuint kPosition = 0, kUv = 1, kColor = 2;

// Both programs share this shader. u_transform holds the scale in xy and the offset in zw that
// take world units to GL's -1..1 range.
constexpr const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
uniform vec4 u_transform;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    gl_Position = vec4(a_position * u_transform.xy + u_transform.zw, 0.0, 1.0);
    v_uv = a_uv;
    v_color = a_color;
})";

// The vertex colour multiplies the texel, so white leaves the texture unchanged.
constexpr const char* kTexturedFragment = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_uv;
varying vec4 v_color;
void main() { gl_FragColor = texture2D(u_texture, v_uv) * v_color; })";

// Used for quads with texture 0 and for triangle lists.
constexpr const char* kColouredFragment = R"(
precision mediump float;
varying vec4 v_color;
void main() { gl_FragColor = v_color; })";

GLenum glFactor(BlendFactor factor) {
    switch (factor) {
        case BlendFactor::Zero: return GL_ZERO;
        case BlendFactor::One: return GL_ONE;
        case BlendFactor::SrcAlpha: return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::DstAlpha: return GL_DST_ALPHA;
        case BlendFactor::OneMinusDstAlpha: return GL_ONE_MINUS_DST_ALPHA;
    }
    // Reached only by a value outside the enumeration.
    return GL_ONE;
}

struct Program {
    GLuint id = 0;
    // -1 is GL's answer for a missing uniform, and GL ignores values set at that location.
    GLint transform = -1;
};

GLuint compileShader(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char info[512] = {};
        glGetShaderInfoLog(shader, sizeof info, nullptr, info);
        Log::error("GLES2Renderer: shader does not compile: %s", info);
    }
    return shader;
}

Program linkProgram(const char* fragmentSource) {
    GLuint vertex = compileShader(GL_VERTEX_SHADER, kVertexShader);
    GLuint fragment = compileShader(GL_FRAGMENT_SHADER, fragmentSource);
    Program program{glCreateProgram()};
    glAttachShader(program.id, vertex);
    glAttachShader(program.id, fragment);
    // Attribute locations take effect only at linking, so they are bound before glLinkProgram.
    glBindAttribLocation(program.id, kPosition, "a_position");
    glBindAttribLocation(program.id, kUv, "a_uv");
    glBindAttribLocation(program.id, kColor, "a_color");
    glLinkProgram(program.id);
    // Attached shaders are only marked for deletion here; GL keeps them as long as the program
    // does.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program.id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char info[512] = {};
        glGetProgramInfoLog(program.id, sizeof info, nullptr, info);
        Log::error("GLES2Renderer: program does not link: %s", info);
    }
    program.transform = glGetUniformLocation(program.id, "u_transform");
    // glUniform1i writes to the program in use, so it is selected first. The sampler reads texture
    // unit 0, the one flush activates; the coloured program has no sampler, and the call does
    // nothing there.
    glUseProgram(program.id);
    glUniform1i(glGetUniformLocation(program.id, "u_texture"), 0);
    return program;
}

// Colour is multiplied by alpha before rounding, as the blending in drawTriangleList expects. For
// example (1, 0.5, 0, 0.5) becomes the bytes 128, 64, 0, 128.
Color4B premultiplied(Color4F c) {
    auto byte = [](float v) { return uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    return {byte(c.r * c.a), byte(c.g * c.a), byte(c.b * c.a), byte(c.a)};
}

// glReadPixels delivers the bottom row first, while callers get the top row first. Rows are
// swapped from the outside in: with height 5, 0 and 4, then 1 and 3, and row 2 stays.
void flipRows(std::vector<uint8_t>& rgba, int width, int height) {
    std::size_t stride = std::size_t(width) * 4;
    std::vector<uint8_t> row(stride);
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* a = rgba.data() + std::size_t(y) * stride;
        uint8_t* b = rgba.data() + std::size_t(height - 1 - y) * stride;
        std::memcpy(row.data(), a, stride);
        std::memcpy(a, b, stride);
        std::memcpy(b, row.data(), stride);
    }
}
}  // namespace

struct GLES2Renderer::State {
    struct Texture {
        GLuint name = 0;
        int width = 0, height = 0;
        bool bottomUp = false;  // render-target textures hold their bottom row first
    };
    struct Target {
        GLuint framebuffer = 0;
        // Belongs to the target: destroyRenderTarget deletes it too.
        TextureId texture = 0;
        int width = 0, height = 0;
    };
    // Where world units land: the window's design viewport or a render target's pixels.
    struct Surface {
        GLuint framebuffer = 0;
        Rect viewport;           // pixels of the framebuffer
        Size world;              // world extent mapped onto the viewport
        // Empty means unclipped. Each surface has its own list, so a target begun inside a clip
        // starts without one, and the outer clip is back when the target ends.
        std::vector<Rect> clips;  // framebuffer pixels, each inside the one before
    };

    // Set back by contextLost, which makes the next ensureReady build everything again.
    bool ready = false;
    Program textured, coloured;
    GLuint vertexBuffer = 0, indexBuffer = 0;
    std::unordered_map<TextureId, Texture> textures;
    std::unordered_map<RenderTargetId, Target> targets;
    // Textures and render targets share this counter, and starting at 1 keeps 0 free to mean no
    // texture.
    uint32_t nextId = 1;  // never reused, so ids from before a context loss match nothing
    Viewport window;
    // The last entry is the one being drawn to. Empty until the first beginFrame and after
    // contextLost.
    std::vector<Surface> surfaces;

    // Holds quads only, four vertices each. The three fields below describe all of them together,
    // so they may change only when the batch is empty.
    std::vector<Vertex> batch;
    TextureId batchTexture = 0;
    BlendFunc batchBlend;
    bool batchBottomUp = false;
    // frame counts up while drawing; endFrame copies it to last, which is what stats reports.
    RendererStats frame, last;

    void ensureReady() {
        if (ready) return;
        ready = true;
        textured = linkProgram(kTexturedFragment);
        coloured = linkProgram(kColouredFragment);
        std::vector<uint16_t> indices;
        indices.reserve(kMaxQuads * 6);
        for (int q = 0; q < kMaxQuads; ++q) {
            auto base = uint16_t(q * 4);
            // Corners 1 and 2 are the shared diagonal, so the four corners must come in strip
            // order. Quad 2 has base 8 and gets 8, 9, 10, 10, 9, 11.
            for (int i : {0, 1, 2, 2, 1, 3}) indices.push_back(uint16_t(base + i));
        }
        glGenBuffers(1, &indexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * 2), indices.data(), GL_STATIC_DRAW);
        glGenBuffers(1, &vertexBuffer);
        batch.reserve(std::size_t(kMaxQuads) * 4);
        // Rows are packed without padding. By default GL expects rows in multiples of 4 bytes, but
        // three RGB565 pixels take only 6. This is context state, so it is set again after a
        // context loss.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
    }

    Surface* surface() { return surfaces.empty() ? nullptr : &surfaces.back(); }

    // Puts framebuffer, viewport and clip back to the top surface. Methods that bind another
    // framebuffer for a moment end with this call.
    void applySurface() {
        Surface* s = surface();
        glBindFramebuffer(GL_FRAMEBUFFER, s ? s->framebuffer : 0);
        if (!s) return;
        glViewport(GLint(s->viewport.minX()), GLint(s->viewport.minY()), GLsizei(s->viewport.size.width),
                   GLsizei(s->viewport.size.height));
        applyClip();
    }

    // The scissor is one setting for the whole context, so it is set again whenever the surface or
    // its clips change.
    void applyClip() {
        Surface* s = surface();
        if (!s || s->clips.empty()) {
            glDisable(GL_SCISSOR_TEST);
            return;
        }
        const Rect& c = s->clips.back();
        glEnable(GL_SCISSOR_TEST);
        glScissor(GLint(std::lround(c.minX())), GLint(std::lround(c.minY())), GLsizei(std::lround(c.size.width)),
                  GLsizei(std::lround(c.size.height)));
    }

    void useProgram(const Program& program) {
        Surface* s = surface();
        glUseProgram(program.id);
        // Maps 0..world to -1..1: in a world 800 wide, x = 200 becomes 200 * 2 / 800 - 1 = -0.5.
        // The value is stored per program, so it is sent on each use. An empty world, as an
        // unknown target has, is left out to avoid dividing by zero.
        if (s && s->world.width > 0 && s->world.height > 0)
            glUniform4f(program.transform, 2 / s->world.width, 2 / s->world.height, -1, -1);
        // The attribute pointers below refer to the buffer bound at that moment, so this has to
        // come first.
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        for (GLuint a : {kPosition, kUv, kColor}) glEnableVertexAttribArray(a);
        glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
        glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
        // GL_TRUE scales the bytes from 0..255 to 0..1.
        glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, color)));
    }

    void upload(const std::vector<Vertex>& vertices) {
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        // Fresh storage on each upload lets the driver keep the old data for draws still under way
        // instead of waiting for them.
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STREAM_DRAW);
    }

    // Draws the waiting quads with one call and empties the batch. Without a surface the quads are
    // discarded.
    void flush() {
        if (batch.empty()) return;
        if (surface()) {
            GLuint name = 0;
            // The lookup cannot miss: a texture is flushed before it is destroyed, and contextLost
            // clears the batch along with the textures.
            if (batchTexture) name = textures.at(batchTexture).name;
            upload(batch);
            useProgram(batchTexture ? textured : coloured);
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, name);
            glBlendFunc(glFactor(batchBlend.src), glFactor(batchBlend.dst));
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
            // Four vertices use six indices: 10 quads are 40 vertices and 60 indices.
            glDrawElements(GL_TRIANGLES, GLsizei(batch.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
            ++frame.drawCalls;
        }
        batch.clear();
    }

    void drawTriangleList(const std::vector<Vertex>& vertices) {
        // Quads queued earlier must be drawn first to stay beneath these triangles.
        flush();
        if (vertices.empty() || !surface()) return;
        upload(vertices);
        useProgram(coloured);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices.size()));
        ++frame.drawCalls;
    }

    TextureId addTexture(Texture texture) {
        TextureId id = nextId++;
        textures.emplace(id, texture);
        return id;
    }
};

GLES2Renderer::GLES2Renderer() : m_state(std::make_unique<State>()) {}

// Defined here because unique_ptr needs the complete State to delete it.
GLES2Renderer::~GLES2Renderer() = default;

TextureId GLES2Renderer::createTexture(int width, int height, PixelFormat format, const void* pixels) {
    State& s = *m_state;
    s.ensureReady();
    s.flush();
    GLenum glFormat = GL_RGBA, type = GL_UNSIGNED_BYTE;
    if (format == PixelFormat::RGBA4444) type = GL_UNSIGNED_SHORT_4_4_4_4;
    // ES 2.0 requires the internal format to equal the pixel format, so RGB565 changes both to
    // GL_RGB.
    if (format == PixelFormat::RGB565) glFormat = GL_RGB, type = GL_UNSIGNED_SHORT_5_6_5;
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // ES 2.0 samples textures whose sides are not powers of two only without mipmaps and with edge
    // clamping.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Null pixels reserve storage with undefined contents; createRenderTarget relies on this and
    // clears it afterwards.
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(glFormat), width, height, 0, glFormat, type, pixels);
    return s.addTexture({name, width, height, false});
}

void GLES2Renderer::destroyTexture(TextureId texture) {
    State& s = *m_state;
    auto it = s.textures.find(texture);
    if (it == s.textures.end()) return;
    // Waiting quads still need the texture. A batch with another texture is not affected.
    if (s.batchTexture == texture) s.flush();
    glDeleteTextures(1, &it->second.name);
    s.textures.erase(it);
}

void GLES2Renderer::beginFrame(const Viewport& viewport) {
    State& s = *m_state;
    s.ensureReady();
    s.window = viewport;
    s.frame = {};
    // Surfaces left from the frame before are dropped, so a target that was not ended does not
    // carry over.
    s.surfaces.clear();
    s.surfaces.push_back({0, viewport.pixels, viewport.design, {}});
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Clearing obeys the scissor but not the viewport. With it off, the whole window turns black,
    // including any borders around the design area.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    s.applySurface();
}

// Does not present the frame; swapping the buffers is up to the caller.
void GLES2Renderer::endFrame() {
    State& s = *m_state;
    s.flush();
    s.last = s.frame;
}

// Consecutive quads with the same texture and blending share a draw call, so the textures A, A, B,
// A cost three. Texture 0 draws plain colour. A quad whose texture is unknown is skipped, and the
// waiting batch stays as it was.
void GLES2Renderer::drawQuad(TextureId texture, const Vertex (&quad)[4], BlendFunc blend) {
    State& s = *m_state;
    // Only a quad that starts a batch looks its texture up: a destroyed texture flushes its batch first.
    if (s.batch.empty() || s.batchTexture != texture || !(s.batchBlend == blend) ||
        s.batch.size() >= std::size_t(kMaxQuads) * 4) {
        bool bottomUp = false;
        if (texture) {
            auto it = s.textures.find(texture);
            if (it == s.textures.end()) return;  // lost with the context and not reloaded yet
            bottomUp = it->second.bottomUp;
        }
        // Must come before the assignments below, since flush draws with the fields of the old
        // batch.
        s.flush();
        s.batchTexture = texture;
        s.batchBlend = blend;
        s.batchBottomUp = bottomUp;
    }
    s.batch.insert(s.batch.end(), std::begin(quad), std::end(quad));
    if (s.batchBottomUp) {
        // Uploaded images have their top row first, render targets their bottom row, so v is
        // mirrored: 0.25 becomes 0.75. Only the copy in the batch changes.
        for (auto v = s.batch.end() - 4; v != s.batch.end(); ++v) v->uv.y = 1 - v->uv.y;
    }
    ++s.frame.quads;
}

void GLES2Renderer::drawTriangles(const std::vector<Vec2>& points, Color4F color) {
    Color4B c = premultiplied(color);
    std::vector<Vertex> vertices;
    vertices.reserve(points.size());
    // Points are taken in threes and a remainder is ignored: 7 points give two triangles.
    for (std::size_t i = 0; i + 2 < points.size(); i += 3)
        for (std::size_t k = 0; k < 3; ++k) vertices.push_back({points[i + k], {}, c});
    m_state->drawTriangleList(vertices);
}

void GLES2Renderer::drawLines(const std::vector<Vec2>& points, Color4F color, float width, bool closed) {
    std::vector<Vec2> triangles;
    // Four points make three segments, or four when closed, the last one leading back to the first
    // through the modulo below.
    std::size_t segments = points.size() < 2 ? 0 : closed ? points.size() : points.size() - 1;
    // Width is in world units, with a minimum of 1.
    float half = std::max(width, 1.f) / 2;
    for (std::size_t i = 0; i < segments; ++i) {
        Vec2 a = points[i], b = points[(i + 1) % points.size()];
        float length = a.distance(b);
        // Equal neighbouring points have no direction and would cause a division by zero.
        if (length <= 0) continue;
        // n is perpendicular to the segment and half the width long. From (0, 0) to (10, 0) with
        // width 4 it is (0, 2), so the rectangle spans y from -2 to 2.
        Vec2 n = Vec2(-(b.y - a.y), b.x - a.x) * (half / length);
        triangles.insert(triangles.end(), {a + n, a - n, b + n, b + n, a - n, b - n});
    }
    drawTriangles(triangles, color);
}

void GLES2Renderer::pushScissor(const Rect& world) {
    State& s = *m_state;
    State::Surface* surface = s.surface();
    if (!surface) return;
    // Quads queued so far were drawn under the earlier clip.
    s.flush();
    // Converts world units to framebuffer pixels. With a world 800 wide on a viewport of 1600
    // pixels that starts at 100, sx is 2 and x = 50 lands at 200. The minimum of 1 avoids dividing
    // by zero for an empty surface.
    float sx = surface->viewport.size.width / std::max(1.f, surface->world.width);
    float sy = surface->viewport.size.height / std::max(1.f, surface->world.height);
    Rect pixels(surface->viewport.minX() + world.minX() * sx, surface->viewport.minY() + world.minY() * sy,
                world.size.width * sx, world.size.height * sy);
    // A nested clip can only narrow the one around it.
    if (!surface->clips.empty()) pixels = pixels.intersection(surface->clips.back());
    surface->clips.push_back(pixels);
    s.applyClip();
}

// Brings back the clip before the last one on this surface. Without a clip to remove it does
// nothing.
void GLES2Renderer::popScissor() {
    State& s = *m_state;
    State::Surface* surface = s.surface();
    if (!surface || surface->clips.empty()) return;
    s.flush();
    surface->clips.pop_back();
    s.applyClip();
}

RenderTargetId GLES2Renderer::createRenderTarget(int width, int height) {
    State& s = *m_state;
    s.ensureReady();
    // Waiting quads have to reach the current surface before another framebuffer is bound below.
    s.flush();
    TextureId texture = createTexture(width, height, PixelFormat::RGBA8888, nullptr);
    s.textures.at(texture).bottomUp = true;
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, s.textures.at(texture).name, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::error("GLES2Renderer: render target %dx%d is incomplete", width, height);
    // New storage is undefined, so all of it is made transparent; an active scissor would leave
    // parts out. applySurface then restores the caller's framebuffer and clip.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    s.applySurface();
    RenderTargetId id = s.nextId++;
    s.targets.emplace(id, State::Target{framebuffer, texture, width, height});
    return id;
}

void GLES2Renderer::destroyRenderTarget(RenderTargetId target) {
    State& s = *m_state;
    auto it = s.targets.find(target);
    if (it == s.targets.end()) return;
    s.flush();
    glDeleteFramebuffers(1, &it->second.framebuffer);
    // The entry is erased last because it still supplies the texture id.
    destroyTexture(it->second.texture);
    s.targets.erase(it);
}

void GLES2Renderer::beginRenderTarget(RenderTargetId target, const Color4F* clearColor) {
    State& s = *m_state;
    s.ensureReady();
    s.flush();
    auto it = s.targets.find(target);
    // An unknown target still gets a surface, so begin/end stay paired; its drawing goes nowhere.
    State::Target t = it == s.targets.end() ? State::Target{} : it->second;
    // World size equals pixel size, so inside a target one unit is one pixel.
    s.surfaces.push_back({t.framebuffer, Rect(0, 0, float(t.width), float(t.height)),
                          Size(float(t.width), float(t.height)), {}});
    s.applySurface();
    glEnable(GL_BLEND);
    // Without a colour the earlier contents stay. An unknown target has framebuffer 0, which is
    // the window, so clearing it would wipe the frame. No clip is active at this point, so the
    // clear covers the whole target.
    if (clearColor && t.framebuffer) {
        glClearColor(clearColor->r, clearColor->g, clearColor->b, clearColor->a);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

void GLES2Renderer::endRenderTarget() {
    State& s = *m_state;
    if (s.surfaces.empty()) return;
    // Has to come before the pop, or the target's last quads would land on the surface below.
    s.flush();
    s.surfaces.pop_back();
    s.applySurface();
}

TextureId GLES2Renderer::renderTargetTexture(RenderTargetId target) const {
    auto it = m_state->targets.find(target);
    // 0 means the target is unknown, and drawQuad would treat it as no texture.
    return it == m_state->targets.end() ? 0 : it->second.texture;
}

// Returns RGBA bytes with the top row first, or nothing for an unknown target. Waiting quads are
// flushed first, since they may belong to this target.
std::vector<uint8_t> GLES2Renderer::readRenderTarget(RenderTargetId target) {
    State& s = *m_state;
    auto it = s.targets.find(target);
    if (it == s.targets.end()) return {};
    s.flush();
    const State::Target& t = it->second;
    std::vector<uint8_t> pixels(std::size_t(t.width) * t.height * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glReadPixels(0, 0, t.width, t.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    s.applySurface();
    flipRows(pixels, t.width, t.height);
    return pixels;
}

// Reads the whole window, borders included. Call it before the buffers are swapped, as the back
// buffer's contents are undefined afterwards.
std::vector<uint8_t> GLES2Renderer::readFrame(int& width, int& height) {
    State& s = *m_state;
    s.flush();
    width = s.window.windowWidth;
    height = s.window.windowHeight;
    // Negative sizes count as 0, and an empty result returns before any read.
    std::vector<uint8_t> pixels(std::size_t(std::max(0, width)) * std::max(0, height) * 4);
    if (pixels.empty()) return pixels;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    s.applySurface();
    flipRows(pixels, width, height);
    return pixels;
}

void GLES2Renderer::contextLost() {
    State& s = *m_state;
    // The old context took its objects with it: forget them without GL calls.
    s.textures.clear();
    // nextId is not reset, so ids that callers still hold find nothing: their quads are skipped
    // and destroying them does nothing.
    s.targets.clear();
    s.batch.clear();
    s.surfaces.clear();
    s.ready = false;
    s.textured = {};
    s.coloured = {};
    s.vertexBuffer = s.indexBuffer = 0;
}

RendererStats GLES2Renderer::stats() const {
    // Draw calls and quads come from the last finished frame, while the texture count is current
    // and includes those of render targets.
    RendererStats stats = m_state->last;
    stats.textures = int(m_state->textures.size());
    return stats;
}

}  // namespace engine
