/*
 * Sets the engine's process-wide services to known values for one test and drives them frame by
 * frame. Input helpers queue an event on the view and step a frame so that it is dispatched;
 * advance() and runUntil() are built on step() as well. Lookups start from the director's running
 * scene unless given another root. Because the director outlives each app, the destructor ends the
 * scene and detaches the renderer before another app takes over.
 */
#include "support/HeadlessApp.h"

#include "engine/Clock.h"
#include "engine/FileUtils.h"
#include "engine/MenuItem.h"
#include "engine/NotificationCenter.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

#include <cmath>
#include <sstream>

namespace testsupport {

using engine::InputEvent;

// The director's frame count carries on from earlier apps in the process, so the value at this
// moment is kept for frame() to subtract.
HeadlessApp::HeadlessApp(const Options& options) : m_firstFrame(engine::Director::getInstance()->getTotalFrames()) {
    auto& files = engine::FileUtils::getInstance();
    files.setResourceRoot(m_resources.path());
    files.setWritablePath(m_writable.path());
    engine::GLView& view = director().getOpenGLView();
    view.setFrameSize(options.window.width, options.window.height);
    view.setDesignResolutionSize(options.design.width, options.design.height, engine::ResolutionPolicy::NoBorder);
    director().setRenderer(&m_renderer);
    // Running and not paused, as a new process's director is, whatever the last app left.
    director().resume();
    director().startAnimation();
    engine::NotificationCenter::getInstance().setTrace(true);
    // Drops what earlier apps recorded, so that notifications() and messageBoxes() start empty.
    engine::NotificationCenter::getInstance().clearTrace();
    engine::MessageBoxes::clearRecords();
    engine::Random::setMasterSeed(options.seed);
    engine::Clock::getInstance().useVirtualWallClock(options.startTimeMs);
    engine::Clock::getInstance().setUtcOffsetMinutes(options.utcOffsetMinutes);
}

HeadlessApp::~HeadlessApp() {
    EndRunningScene();
    // The renderer is a member and dies with this object, so the director must let go of it, but
    // only after the scene's last frame has run.
    director().setRenderer(nullptr);
}

void HeadlessApp::EndRunningScene() {
    // A scene entered by replaceScene after an earlier end runs with the ended flag still set.
    engine::Director& director = *engine::Director::getInstance();
    if (!director.getRunningScene()) return;
    director.end();
    director.startAnimation();
    // end() takes effect in a frame, so one more has to run for the scene's exit and cleanup.
    director.stepFrame(kFrameTicks);
}

void HeadlessApp::step(int frames) {
    for (int i = 0; i < frames; ++i) director().stepFrame(kFrameTicks);
}

void HeadlessApp::advance(double seconds) {
    // The small subtraction keeps a rounding error from costing a frame: a product of 6.0000000001
    // still gives 6, while 0.11 s gives 6.6 and so 7 frames.
    step(static_cast<int>(std::ceil(seconds * 60 - 1e-9)));
}

bool HeadlessApp::runUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        step();
    }
    // Checks once more, so a condition met by the last allowed frame counts. With maxFrames 0 this
    // is the only check.
    return done();
}

void HeadlessApp::queueTouch(InputEvent::Kind kind, int id, const engine::Vec2& point) {
    director().getOpenGLView().queueTouch(kind, id, point);
    step();
}

void HeadlessApp::touchDown(int id, const engine::Vec2& point) { queueTouch(InputEvent::Kind::TouchBegan, id, point); }

void HeadlessApp::touchMove(int id, const engine::Vec2& point) { queueTouch(InputEvent::Kind::TouchMoved, id, point); }

void HeadlessApp::touchUp(int id, const engine::Vec2& point) { queueTouch(InputEvent::Kind::TouchEnded, id, point); }

void HeadlessApp::tap(const engine::Vec2& point) {
    touchDown(0, point);
    touchUp(0, point);
}

void HeadlessApp::cancelAll() {
    director().getOpenGLView().queueCancelAll();
    step();
}

void HeadlessApp::keyBack() {
    director().getOpenGLView().queueKeyBack();
    step();
}

void HeadlessApp::typeText(const std::string& text) {
    director().getOpenGLView().queueText(text);
    step();
}

engine::Node* HeadlessApp::findByTagPath(const std::string& path) const {
    engine::Node* node = director().getRunningScene();
    std::istringstream parts(path);
    std::string part;
    while (node && std::getline(parts, part, '/')) {
        // Empty parts are skipped, so "/1//2" equals "1/2" and an empty path gives the scene
        // itself. A part that does not start with a number makes std::stoi throw.
        if (part.empty()) continue;
        node = node->getChildByTag(std::stoi(part));
    }
    return node;
}

namespace {
// Returns a view into the argument's characters, so the result must not outlive them.
std::string_view withoutPng(std::string_view name) {
    return name.ends_with(".png") ? name.substr(0, name.size() - 4) : name;
}

// `wanted` must arrive without its .png, as findByPicture() passes it. Only the sprite's name is
// stripped here, so "hero.png" would not match a sprite made from hero.png.
engine::Node* findPicture(engine::Node* node, std::string_view wanted) {
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node); sprite && withoutPng(sprite->sourceName()) == wanted)
        return sprite;
    for (const auto& child : node->getChildren()) {
        if (engine::Node* found = findPicture(child.get(), wanted)) return found;
    }
    return nullptr;
}
}  // namespace

engine::Node* HeadlessApp::findByPicture(const std::string& name) const {
    return findByPicture(director().getRunningScene(), name);
}

engine::Node* HeadlessApp::findByPicture(engine::Node* root, const std::string& name) {
    return root ? findPicture(root, withoutPng(name)) : nullptr;
}

engine::Vec2 HeadlessApp::worldCenter(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

bool HeadlessApp::isTappable(const engine::Node* node) {
    if (!node || !node->isVisibleInHierarchy() || !node->clipRectContains(worldCenter(node))) return false;
    for (const engine::Node* n = node; n; n = n->getParent()) {
        // The nearest menu item on the way up decides alone; items further out are not asked.
        if (auto* item = dynamic_cast<const engine::MenuItem*>(n)) return item->isEnabled();
    }
    return true;
}

const std::vector<engine::MessageBoxRecord>& HeadlessApp::messageBoxes() const {
    return engine::MessageBoxes::records();
}

const std::vector<std::string>& HeadlessApp::notifications() const {
    return engine::NotificationCenter::getInstance().trace();
}

}  // namespace testsupport
