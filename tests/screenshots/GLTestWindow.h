// A window with a GL ES 2 context and the GL backend made current, for tests that read pixels.
#pragma once

#include "engine/gles2/GLES2Renderer.h"
#include "engine/sdl/SdlWindow.h"

#include <gtest/gtest.h>

#include <array>

namespace screenshots {

class GLTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 200, kHeight = 100;

    void SetUp() override;
    void TearDown() override;

    // Window pixels map 1:1 to world units unless a design size is given.
    void beginFrame(engine::Size design = {kWidth, kHeight});
    // Ends the frame and reads it back (top row first).
    void endFrame();
    std::array<uint8_t, 4> pixel(int x, int yFromTop) const;

    static void quad(engine::Vertex (&out)[4], const engine::Rect& r, engine::Color4B color = {});

    std::unique_ptr<engine::SdlWindow> window;
    std::unique_ptr<engine::GLES2Renderer> renderer;
    std::vector<uint8_t> frame;
    int frameWidth = 0, frameHeight = 0;
};

}  // namespace screenshots
