// Captions on placeholders: UTF-8 text drawn with FreeType in the machine's CJK font, which
// fontconfig finds the same way the engine does (a font for lang zh-cn that has "中").
#pragma once

#include "Canvas.h"

#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace artgen {

class TextPainter {
public:
    // Throws std::runtime_error when no CJK font is installed.
    TextPainter();
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    const std::string& fontFile() const { return m_fontFile; }

    // Draws one line centred on (cx, cy), shrunk until it fits maxWidth, with a dark outline
    // so light captions stay legible on any fill. Thread-safe.
    void drawCentred(Canvas& canvas, std::string_view utf8, float cx, float cy, float pixelSize, float maxWidth,
                     Colour colour, bool outline = true) {
        draw(canvas, utf8, cx, cy, 0.5f, pixelSize, maxWidth, colour, outline);
    }
    // The same line placed by its anchor on x: 0 starts at x, 0.5 is centred on it, 1 ends at it.
    void draw(Canvas& canvas, std::string_view utf8, float x, float cy, float anchorX, float pixelSize, float maxWidth,
              Colour colour, bool outline = true);

private:
    struct Face;
    float measure(std::u32string_view text, int pixelSize);
    void drawRun(Canvas& canvas, std::u32string_view text, int pixelSize, float left, float baseline, Colour colour);

    std::string m_fontFile;
    std::unique_ptr<Face> m_face;
    std::mutex m_mutex;
};

}  // namespace artgen
