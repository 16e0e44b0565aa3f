// Scope guard under which sprite sheets load as 16-bit (RGBA4444) textures, halving their memory;
// the previous default pixel format comes back when the guard goes.
#pragma once

#include "engine/Texture2D.h"

class CLowTexture {
public:
    CLowTexture() : m_format(engine::PixelFormat::RGBA4444) {}

private:
    engine::ScopedPixelFormat m_format;
};
