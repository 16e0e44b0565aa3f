// A picture uploaded to the current renderer, in the pixel format that was the default when it
// was created. Every live texture records how to re-create itself after a lost GL context
// (file, raw data, text, image or render target) and is listed in the volatile registry.
#pragma once

#include "engine/FontDefinition.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Renderer.h"

#include <string>
#include <variant>
#include <vector>

namespace engine {

class Texture2D : public Ref {
public:
    Texture2D();
    ~Texture2D() override;

    static PixelFormat defaultPixelFormat();
    static void setDefaultPixelFormat(PixelFormat format);

    // Each converts to the default format in force now and records it.
    // `decoded`, when given, holds the file's pixels already (async loads decode on a worker).
    bool initWithFile(const std::string& fullPath, const Image* decoded = nullptr);
    bool initWithImage(Image* image);
    // Tightly packed premultiplied RGBA8888, top row first.
    bool initWithData(const uint8_t* rgba, int width, int height);
    bool initWithString(const FontDefinition& definition);
    // A 32-bit offscreen target that nodes can be drawn into; comes back cleared after a reload.
    bool initAsRenderTarget(int width, int height);

    int pixelsWide() const { return m_width; }
    int pixelsHigh() const { return m_height; }
    // Design size: the pixel size, or the text box for text.
    Size contentSize() const { return m_contentSize; }
    PixelFormat pixelFormat() const { return m_format; }
    TextureId name() const;
    RenderTargetId renderTarget() const { return m_target; }
    std::size_t memoryBytes() const;
    // The file path for file textures, else "".
    const std::string& sourcePath() const;

    // False when its backend object belongs to another renderer (or none was made while no
    // renderer was attached): it needs a reload to be drawn.
    bool isOnCurrentRenderer() const;
    // Re-creates the backend object from the recorded source, in the recorded format.
    bool reload();

    // Every live texture, in creation order.
    static const std::vector<Texture2D*>& liveTextures();

private:
    struct FileSource { std::string path; };
    struct DataSource { std::vector<uint8_t> rgba; };
    struct TextSource { FontDefinition definition; };
    struct ImageSource { RefPtr<Image> image; };
    struct TargetSource {};
    using Source = std::variant<std::monostate, FileSource, DataSource, TextSource, ImageSource, TargetSource>;

    bool load(const Image* decoded = nullptr);
    bool upload(const uint8_t* rgba, int width, int height);
    void releaseBackendObjects();

    Source m_source;
    PixelFormat m_format = PixelFormat::RGBA8888;
    int m_width = 0;
    int m_height = 0;
    Size m_contentSize;
    TextureId m_texture = 0;
    RenderTargetId m_target = 0;
    Renderer* m_renderer = nullptr;
};

// Sets the default pixel format for its lifetime and restores the previous one on exit.
class ScopedPixelFormat {
public:
    explicit ScopedPixelFormat(PixelFormat format) : m_previous(Texture2D::defaultPixelFormat()) {
        Texture2D::setDefaultPixelFormat(format);
    }
    ~ScopedPixelFormat() { Texture2D::setDefaultPixelFormat(m_previous); }
    ScopedPixelFormat(const ScopedPixelFormat&) = delete;
    ScopedPixelFormat& operator=(const ScopedPixelFormat&) = delete;

private:
    PixelFormat m_previous;
};

}  // namespace engine
