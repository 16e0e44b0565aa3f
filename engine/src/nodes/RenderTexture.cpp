/*
 * Draws nodes into an off-screen texture, shows that texture through a child sprite, and can read
 * it back as an image or save it. Drawing goes between begin or beginWithClear and end, with
 * m_drawing marking the open pass.
 */
#include "engine/RenderTexture.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "nodes/CreateWith.h"

namespace engine {

namespace {
Renderer* renderer() { return Director::getInstance()->getRenderer(); }
}  // namespace

RenderTexture* RenderTexture::create(int width, int height, PixelFormat format) {
    return createWith<RenderTexture>([&](RenderTexture& rt) { return rt.initWithSize(width, height, format); });
}

bool RenderTexture::initWithSize(int width, int height, PixelFormat format) {
    if (format != PixelFormat::RGBA8888) Log::warn("RenderTexture: only RGBA8888 targets exist; using it");
    if (!init()) return false;
    // adopt takes over the reference that new created instead of adding another.
    auto texture = RefPtr<Texture2D>::adopt(new Texture2D());
    if (!texture->initAsRenderTarget(width, height)) return false;
    m_texture = texture;
    m_sprite = Sprite::createWithTexture(texture.get());
    setContentSize(texture->contentSize());
    // The picture is centred on the node's position, as game layouts expect.
    addChild(m_sprite.get());
    return true;
}

void RenderTexture::begin() {
    // A nested begin is ignored, so a single end closes the pass.
    if (m_drawing) return;
    m_drawing = true;
    if (Renderer* r = renderer()) r->beginRenderTarget(m_texture->renderTarget(), nullptr);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    if (m_drawing) return;
    m_drawing = true;
    // Half-transparent white (1, 1, 1, 0.5) becomes (0.5, 0.5, 0.5, 0.5).
    const Color4F colour{r * a, g * a, b * a, a};  // the target holds premultiplied pixels
    if (Renderer* backend = renderer()) backend->beginRenderTarget(m_texture->renderTarget(), &colour);
}

void RenderTexture::end() {
    if (!m_drawing) return;
    m_drawing = false;
    if (Renderer* r = renderer()) r->endRenderTarget();
}

void RenderTexture::clear(float r, float g, float b, float a) {
    beginWithClear(r, g, b, a);
    end();
}

void RenderTexture::drawNode(Node* node) {
    Renderer* r = renderer();
    // Outside a pass the call does nothing.
    if (!node || !r || !m_drawing) return;
    const Node* parent = node->getParent();
    // The parent's world transform puts the node where it sits in its scene; a node without a
    // parent uses its own transform alone.
    node->visit(*r, parent ? parent->nodeToWorldTransform() : AffineTransform::identity());
}

Image* RenderTexture::newImage() {
    const int w = m_texture->pixelsWide(), h = m_texture->pixelsHigh();
    std::vector<uint8_t> pixels;
    if (Renderer* r = renderer()) pixels = r->readRenderTarget(m_texture->renderTarget());
    // A failed or missing readback becomes a fully transparent image, so initWithRawData gets w *
    // h * 4 bytes, 16 for a 2 by 2 target.
    if (pixels.size() != std::size_t(w) * h * 4) pixels.assign(std::size_t(w) * h * 4, 0);
    auto* image = new Image();
    image->initWithRawData(pixels.data(), w, h, true);
    // The caller does not own the result and must retain it to keep it.
    image->autorelease();
    return image;
}

bool RenderTexture::saveToFile(const std::string& name) {
    // Refusing slashes keeps the file directly inside the writable folder.
    if (!FileUtils::isSafeRelativeName(name) || name.find('/') != std::string::npos) {
        Log::warn("RenderTexture: refused to save to %s (a plain file name is needed)", name.c_str());
        return false;
    }
    const std::string& folder = FileUtils::getInstance().writablePath();
    if (folder.empty()) {
        Log::warn("RenderTexture: no writable folder to save %s", name.c_str());
        return false;
    }
    // The two strings are joined without a separator, so the folder path has to end in one.
    return newImage()->saveToFile(folder + name);
}

}  // namespace engine
