/*
 * Makes textures from a file, an image, raw pixels, text or an empty render target, and can make
 * them again on another renderer. Each init method records its source and pixel format, then
 * load() picks the loader for that source, which creates the backend object directly or through
 * upload(). reload() drops the backend object and runs the same load from the stored source. A
 * list of live textures, kept by constructor and destructor, lets a reload reach those outside any
 * cache.
 */
#include "engine/Texture2D.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/PixelConversion.h"
#include "resources/text/TextRasterizer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
PixelFormat g_defaultFormat = PixelFormat::RGBA8888;
// Raw pointers without ownership: the constructor adds and the destructor removes, so an entry
// lasts as long as its texture. There is no lock, so textures must not be made or destroyed on
// several threads at once.
std::vector<Texture2D*> g_live;

// The director's backend is the one every texture lives in.
Renderer* currentRenderer() { return Director::getInstance()->getRenderer(); }

bool backendDrawsPixels() {
    Renderer* renderer = currentRenderer();
    return renderer && renderer->drawsPixels();
}
}  // namespace

Texture2D::Texture2D() { g_live.push_back(this); }

Texture2D::~Texture2D() {
    releaseBackendObjects();
    std::erase(g_live, this);
}

const std::vector<Texture2D*>& Texture2D::liveTextures() { return g_live; }

PixelFormat Texture2D::defaultPixelFormat() { return g_defaultFormat; }
void Texture2D::setDefaultPixelFormat(PixelFormat format) { g_defaultFormat = format; }

bool Texture2D::initWithFile(const std::string& fullPath, const Image* decoded) {
    // The path is what is remembered; `decoded` serves this first load, and a later reload() reads
    // the file again.
    m_source = FileSource{fullPath};
    // The format is fixed per texture here, so a later change of the default does not alter what a
    // reload produces.
    m_format = g_defaultFormat;
    return load(decoded);
}

bool Texture2D::initWithImage(Image* image) {
    if (!image || image->data().empty()) return false;
    // The reference keeps the image alive as long as it is the source, since a reload uploads its
    // pixels again.
    m_source = ImageSource{RefPtr<Image>(image)};
    m_format = g_defaultFormat;
    return load();
}

bool Texture2D::initWithData(const uint8_t* rgba, int width, int height) {
    if (!rgba || width < 1 || height < 1) return false;
    if (width > Image::kMaxSide || height > Image::kMaxSide) {
        Log::warn("Texture2D: data of %dx%d refused; sides must be 1..%d", width, height, Image::kMaxSide);
        return false;
    }
    // The pixels are copied, four bytes each, so the caller may free its buffer. The cast comes
    // first to make the product size_t instead of int.
    m_source = DataSource{std::vector<uint8_t>(rgba, rgba + std::size_t(width) * height * 4)};
    // Set before load(), because the loader for raw data takes its dimensions from these members.
    m_width = width;
    m_height = height;
    m_format = g_defaultFormat;
    return load();
}

bool Texture2D::initWithString(const FontDefinition& definition) {
    m_source = TextSource{definition};
    m_format = g_defaultFormat;
    return load();
}

bool Texture2D::initAsRenderTarget(int width, int height) {
    if (width < 1 || height < 1 || width > Image::kMaxSide || height > Image::kMaxSide) {
        Log::warn("Texture2D: render target of %dx%d refused", width, height);
        return false;
    }
    m_source = TargetSource{};
    m_width = width;
    m_height = height;
    // Render targets ignore the default format.
    m_format = PixelFormat::RGBA8888;
    return load();
}

bool Texture2D::isOnCurrentRenderer() const { return m_renderer == currentRenderer(); }

// An id means something to the renderer that issued it, so a texture left from another one reports
// 0.
TextureId Texture2D::name() const { return m_renderer == currentRenderer() ? m_texture : 0; }

std::size_t Texture2D::memoryBytes() const {
    return std::size_t(m_width) * m_height * std::size_t(bytesPerPixel(m_format));
}

const std::string& Texture2D::sourcePath() const {
    static const std::string none;
    const auto* file = std::get_if<FileSource>(&m_source);
    return file ? file->path : none;
}

bool Texture2D::reload() {
    // The old object has to go first: load() overwrites the ids and the renderer needed to destroy
    // it.
    releaseBackendObjects();
    return load();
}

void Texture2D::releaseBackendObjects() {
    // Objects of a renderer that is no longer current (or lost its context) are gone already.
    if (m_renderer && m_renderer == currentRenderer()) {
        // The target's texture came from renderTargetTexture() and goes with the target, so the
        // two are not destroyed separately.
        if (m_target) m_renderer->destroyRenderTarget(m_target);
        else if (m_texture) m_renderer->destroyTexture(m_texture);
    }
    m_texture = 0;
    m_target = 0;
    m_renderer = nullptr;
}

bool Texture2D::upload(const uint8_t* rgba, int width, int height) {
    m_width = width;
    m_height = height;
    m_contentSize = {float(width), float(height)};
    m_renderer = currentRenderer();
    // With no renderer the size is still known and this counts as success. m_renderer stays null,
    // so isOnCurrentRenderer() turns false once one is attached, and the reload queue can pick the
    // texture up.
    if (!m_renderer) return true;
    if (!rgba) {
        // Headless backends need the size only; a real one gets transparent pixels.
        std::vector<uint8_t> clear;
        if (m_renderer->drawsPixels()) clear.assign(std::size_t(width) * height * bytesPerPixel(m_format), 0);
        m_texture = m_renderer->createTexture(width, height, m_format, clear.empty() ? nullptr : clear.data());
        return true;
    }
    // Sources hold RGBA8888; conversion happens at each upload, into a buffer that is needed just
    // for the call.
    std::vector<uint8_t> pixels = convertFromRGBA8888(rgba, std::size_t(width) * height, m_format);
    m_texture = m_renderer->createTexture(width, height, m_format, pixels.data());
    return true;
}

bool Texture2D::load(const Image* decoded) {
    struct Loader {
        Texture2D& self;
        const Image* decoded;
        // No init method has set a source yet, so there is nothing to load.
        bool operator()(std::monostate) const { return false; }
        bool operator()(const FileSource& file) const {
            if (decoded) return self.upload(decoded->data().data(), decoded->width(), decoded->height());
            Image image;
            return image.initWithImageFile(file.path) && self.upload(image.data().data(), image.width(), image.height());
        }
        bool operator()(const DataSource& data) const { return self.upload(data.rgba.data(), self.m_width, self.m_height); }
        bool operator()(const ImageSource& source) const {
            const Image& image = *source.image;
            return self.upload(image.data().data(), image.width(), image.height());
        }
        bool operator()(const TextSource& text) const {
            RasterizedText raster = rasterizeText(text.definition, backendDrawsPixels());
            Size box = raster.layout.box;
            // Fractional boxes are rounded up so no edge is cut: 20.3x11.5 needs 21x12 pixels.
            int width = int(std::ceil(box.width)), height = int(std::ceil(box.height));
            if (raster.image) self.upload(raster.image->data().data(), width, height);
            else if (width >= 1 && height >= 1) self.upload(nullptr, width, height);
            else self.m_width = self.m_height = 0;
            // Overrides the whole-pixel size that upload() stored, so layout sees 20.3x11.5 and
            // not 21x12. Text with an empty box still succeeds, with zero size.
            self.m_contentSize = box;
            return true;
        }
        bool operator()(const TargetSource&) const {
            self.m_contentSize = {float(self.m_width), float(self.m_height)};
            self.m_renderer = currentRenderer();
            if (!self.m_renderer) return true;
            // A reload gives a fresh target; what was drawn into the old one is not kept, and its
            // owner has to draw it again.
            self.m_target = self.m_renderer->createRenderTarget(self.m_width, self.m_height);
            self.m_texture = self.m_renderer->renderTargetTexture(self.m_target);
            return true;
        }
    };
    return std::visit(Loader{*this, decoded}, m_source);
}

}  // namespace engine
