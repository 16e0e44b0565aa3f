/*
 * Runs the texture reload behind a black screen laid over the running scene. init places the
 * screen, its two labels and a frame task; each frame reloadFrame makes several calls to
 * updateReload, which advances the texture cache by one step. The last call of a frame refreshes
 * the percentage or, with nothing left, sets finished and calls btnContinue. The labels and the
 * current screen are held in file-wide weak references, so a newer screen takes them over and the
 * older one's task ends.
 */
#include "app/ReloadLayer.h"

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "tools/FormatString.h"

#include <algorithm>

namespace {

constexpr const char* kFont = "Arial";
constexpr float kFontSize = 32;
constexpr int kFrameBudgetDivisor = 20;

// Shared by every reload screen; they belong to the screen on stage.
engine::WeakRef<engine::Label> s_tipLabel;
engine::WeakRef<engine::Label> s_percentLabel;
// The newest screen: an older one still running its frame task stops.
engine::WeakRef<ReloadLayer> s_current;

engine::TextureCache& textures() { return engine::TextureCache::getInstance(); }

// The percentage is cut to a whole number: cursor 30 of 80 is 37.5 and shows as "37 %". With no
// textures it is 100, which also avoids dividing by zero, and a cursor past the count is capped at
// 100.
std::string percentText() {
    const int count = textures().reloadCount();
    const float percent = count == 0 ? 100.0f : static_cast<float>(textures().reloadCursor()) / static_cast<float>(count) * 100.0f;
    return tools::formatString("%d %s", static_cast<int>(std::min(percent, 100.0f)), "%");
}

engine::Label* addLabel(engine::Node* parent, const std::string& text, const engine::Vec2& position) {
    engine::Label* label = engine::Label::create(text, kFont, kFontSize);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(position);
    parent->addChild(label);
    return label;
}

}  // namespace

ReloadLayer* ReloadLayer::node() { return engine::createAutoreleased<ReloadLayer>(); }

bool ReloadLayer::init() {
    engine::Log::info("ReloadLayer::init");
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) return false;
    // RemoveLayer finds the screen by this tag, so an earlier screen goes before the new one is
    // added.
    running->removeChildByTag(kTag, true);

    finished = false;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // Comes before percentText below, which reads the cache's cursor and count.
    textures().initReload();
    if (!initWithColor({0, 0, 0, 255}, window.width, window.height)) return false;

    s_tipLabel.reset(addLabel(this, "资源加载中, 请稍候！", {window.width / 2, window.height / 2 + 32}));
    s_percentLabel.reset(addLabel(this, percentText(), {window.width / 2, window.height / 2 - 32}));
    setTouchEnabled(true);
    running->addChild(this, kZOrder, kTag);
    // Must be set by the time the task runs, because reloadFrame stops when this is not the
    // current screen.
    s_current.reset(this);
    engine::Director::getInstance()->addFrameTask(this, [this] { return reloadFrame(); });
    return true;
}

// With 50 textures, 50 / 20 gives 2 silent steps plus the shown one, 3 a frame and about 17
// frames. Below 20 textures there are no silent steps, so it is one a frame.
bool ReloadLayer::reloadFrame() {
    if (s_current.get() != this) return false;
    if (finished) return false;
    stayOnRunningScene();
    // Spreads the reload over about twenty frames whatever the number of textures.
    const int silentSteps = textures().reloadCount() / kFrameBudgetDivisor;
    // The result is ignored: a silent step that finds nothing left does not set finished, and the
    // shown step after it does.
    for (int i = 0; i < silentSteps; ++i) updateReload(false);
    updateReload(true);
    return !finished;
}

void ReloadLayer::stayOnRunningScene() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running || getParent() == running) return;
    // The scene under the screen was replaced: cover the new one instead.
    engine::RefPtr<ReloadLayer> keep(this);
    // The old parent gives up its reference here; keep holds the screen until it is on the new
    // scene. Cleanup is off because the screen goes on working there.
    removeFromParentAndCleanup(false);
    running->addChild(this, kZOrder, kTag);
}

void ReloadLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher().addTargetedDelegate(this, kTouchPriority, true);
}

// Once btnContinue has hidden the screen, touches pass through even before it is removed.
bool ReloadLayer::ccTouchBegan(engine::Touch*) { return isVisible(); }

bool ReloadLayer::updateReload(bool show) {
    if (!textures().reloadOneByOne()) {
        if (show) {
            // Set before btnContinue, which does nothing until it is true.
            finished = true;
            if (engine::Label* tip = s_tipLabel.get()) tip->setString("加载完成！");
            if (engine::Label* percent = s_percentLabel.get()) percent->setString("点击屏幕继续！");
            btnContinue();
        }
        return true;
    }
    if (engine::Label* percent = s_percentLabel.get(); show && percent) percent->setString(percentText());
    return false;
}

void ReloadLayer::btnContinue() {
    // The visibility test makes a second call do nothing, so the foreground handler runs once per
    // screen.
    if (!finished || !isVisible()) return;
    setVisible(false);
    // Put off to the scheduler because this runs inside the frame task: removing the screen now
    // could destroy it while reloadFrame still has to read finished.
    scheduleOnce("RemoveLayer", [](float) { RemoveLayer(); }, 0);
    if (engine::Application* application = engine::Application::getInstance()) application->applicationWillEnterForeground();
}

void ReloadLayer::RemoveLayer() {
    if (engine::Scene* running = engine::Director::getInstance()->getRunningScene()) running->removeChildByTag(kTag, true);
}
