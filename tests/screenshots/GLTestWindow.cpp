/*
 * Gives each test its own window and renderer, registered with the Director, and reads every ended
 * frame into `frame`, which pixel() samples.
 */
#include "GLTestWindow.h"

#include "engine/Director.h"

namespace screenshots {

using namespace engine;

void GLTest::SetUp() {
    window = SdlWindow::open({"test", kWidth, kHeight, false, false, false});
    ASSERT_TRUE(window) << "no GL ES 2 window (is the test running on a display?)";
    renderer = std::make_unique<GLES2Renderer>();
    Director::getInstance()->setRenderer(renderer.get());
}

void GLTest::TearDown() {
    // The Director was given a raw pointer, so it is cleared first; the renderer then goes before
    // the window that owns its context.
    Director::getInstance()->setRenderer(nullptr);
    renderer.reset();
    window.reset();
}

void GLTest::beginFrame(Size design) {
    renderer->beginFrame({kWidth, kHeight, Rect(0, 0, kWidth, kHeight), design});
}

void GLTest::endFrame() {
    renderer->endFrame();
    // Read before the swap, which may leave the back buffer undefined.
    frame = renderer->readFrame(frameWidth, frameHeight);
    window->swap();
}

std::array<uint8_t, 4> GLTest::pixel(int x, int yFromTop) const {
    const uint8_t* p = frame.data() + (std::size_t(yFromTop) * frameWidth + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

void GLTest::quad(Vertex (&out)[4], const Rect& r, Color4B color) {
    // Texture rows run down while y runs up, so the lower corners take v 1.
    out[0] = {{r.minX(), r.minY()}, {0, 1}, color};
    out[1] = {{r.maxX(), r.minY()}, {1, 1}, color};
    out[2] = {{r.minX(), r.maxY()}, {0, 0}, color};
    out[3] = {{r.maxX(), r.maxY()}, {1, 0}, color};
}

}  // namespace screenshots
