/*
 * Runs the game in a stepped desktop host and plays the player: each input goes in as a scripted
 * event, and a few frames are then run so the game can act on it. The constructor lays out the
 * folders and starts the server, open() starts the host, and whatever runs frames or injects
 * events needs that host. Pictures are found by walking the scene tree, which serves both the taps
 * and the checks of a shot. The engine's lists of missing resources and message boxes are shared
 * by the whole process, so they are emptied at the start and after each shot.
 */
#include "Tour.h"

#include "FindNode.h"

#include "HostActivity.h"
#include "HostOptions.h"

#include "app/GameEntry.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/MessageBox.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

#include "view/scene/TownScene.h"

#include "support/HeadlessApp.h"
#include "support/RunningLayer.h"
#include "support/Screenshot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

namespace tour {

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// Lets callers write a picture with or without its ending: "msgbox1.png" and "msgbox1" compare
// equal. A name of four characters or fewer is left as it is.
std::string_view withoutPng(std::string_view name) {
    return name.size() > 4 && name.substr(name.size() - 4) == ".png" ? name.substr(0, name.size() - 4) : name;
}

// Depth first, a node before its children, so the first match in tree order wins. A hidden node
// ends the search of its whole branch, even if children below it are marked visible. The picture
// must come in without ".png", as only the sprite's side is stripped here.
engine::Node* findShown(engine::Node* node, std::string_view picture) {
    if (!node->isVisible()) return nullptr;
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node); sprite && withoutPng(sprite->sourceName()) == picture)
        return node;
    for (const auto& child : node->getChildren())
        if (engine::Node* found = findShown(child.get(), picture)) return found;
    return nullptr;
}

}  // namespace

Tour::Tour() : m_data(m_folder.path() + "data/"), m_lists(m_folder.path() + "lists/") {
    std::filesystem::create_directories(m_data);
    // Copied before the server is made, as the server is given this folder. Without the recursive
    // option the copy takes the folder's files but not its subfolders.
    std::filesystem::copy(std::string(KORVATH_SOURCE_TREE) + "/content/lists", m_lists);
    m_server = std::make_unique<testsupport::LoopbackGameServer>(m_folder.path() + "server.db", m_lists);
    std::filesystem::create_directories(KORVATH_TOUR_DIR);
    engine::FileUtils::getInstance().setWritablePath(m_data);
}

Tour::~Tour() {
    if (!m_open) return;
    engine::Director::getInstance()->end();
    m_host->runFrame();
    // The application (and the sound manager it owns) goes before the engine it uses.
    GameEntry::destroyApplication();
    m_host.reset();
}

bool Tour::open() {
    // A port of zero or less is taken to mean that the server did not start.
    if (m_server->port() <= 0) return false;
    engine::MessageBoxes::clearRecords();
    engine::FileUtils::getInstance().clearMissingResources();
    desktop::HostOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.dataDir = m_data;
    options.resourceDir = KORVATH_RESOURCES_DIR;
    options.stepped = true;
    desktop::HostActivity::install({desktop::PayAnswer::Ok, {}});
    m_host = std::make_unique<desktop::DesktopHost>(options, [](int width, int height) {
        GameEntry::onSurfaceCreated(width, height);
        return true;
    });
    m_open = m_host->open();
    return m_open;
}

// A failed ASSERT leaves only the function it stands in, so callers wrap this and the other void
// helpers in ASSERT_NO_FATAL_FAILURE to stop the test.
void Tour::openToTown() {
    ASSERT_TRUE(open());
    ASSERT_TRUE(until([] { return shown("LoginUI/startclick") != nullptr; })) << "the title's tap prompt";
    seconds(0.5);
    tapAt(kWidth / 2.0f, 560);
    ASSERT_TRUE(until([] { return testsupport::runningLayer<TownScene>() != nullptr && settled(); }));
    seconds(1);
}

void Tour::frames(int count) {
    for (int i = 0; i < count; ++i) ASSERT_TRUE(m_host->runFrame()) << "the game ended";
}

// The condition is tested before each frame and once more after the last, so one that already
// holds costs no frame. A time of 10 allows 600 frames. False also means that the host stopped
// running.
bool Tour::until(const std::function<bool()>& done, double time) {
    for (int frame = 0; frame < int(time * 60); ++frame) {
        if (done()) return true;
        if (!m_host->runFrame()) return false;
    }
    return done();
}

void Tour::pushMouse(int kind, float x, float y) {
    desktop::ScriptedEvent event;
    event.kind = desktop::ScriptedEvent::Kind(kind);
    // Window pixels from the top left; the window is the design size.
    event.x = int(x + 0.5f);
    // The design space counts y upwards and the window downwards: a tap at y 560 goes in at 768 -
    // 560 = 208. The added 0.5 makes the cast round to the nearest pixel.
    event.y = int(kHeight - y + 0.5f);
    m_host->inject(event);
}

void Tour::tapAt(float x, float y) {
    pushMouse(int(desktop::ScriptedEvent::Kind::Down), x, y);
    frames(2);
    pushMouse(int(desktop::ScriptedEvent::Kind::Up), x, y);
    frames(2);
}

// Differs from a tap only in the frames between press and release: 0.5 seconds gives 30 of them
// where a tap has 2.
void Tour::hold(float x, float y, double time) {
    pushMouse(int(desktop::ScriptedEvent::Kind::Down), x, y);
    seconds(time);
    pushMouse(int(desktop::ScriptedEvent::Kind::Up), x, y);
    frames(2);
}

// A null node, as a failed search returns, ends here as a test failure and not as a crash.
void Tour::tap(const engine::Node* node) {
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(testsupport::HeadlessApp::isTappable(node));
    const engine::Vec2 at = testsupport::HeadlessApp::worldCenter(node);
    tapAt(at.x, at.y);
}

void Tour::tapPicture(const std::string& picture, engine::Node* root) {
    engine::Node* node = shown(picture, root);
    ASSERT_NE(node, nullptr) << picture << " is not shown";
    tap(node);
}

// The event names no field, so the test has to bring the right one into focus first.
void Tour::type(const std::string& text) {
    desktop::ScriptedEvent event;
    event.kind = desktop::ScriptedEvent::Kind::Text;
    event.text = text;
    m_host->inject(event);
    frames(2);
}

void Tour::back() {
    desktop::ScriptedEvent event;
    event.kind = desktop::ScriptedEvent::Kind::Back;
    m_host->inject(event);
    frames(2);
}

engine::Node* Tour::shown(const std::string& picture, engine::Node* root) {
    if (!root) root = engine::Director::getInstance()->getRunningScene();
    return root ? findShown(root, withoutPng(picture)) : nullptr;
}

void Tour::shoot(const std::string& name, std::initializer_list<const char*> pictures, Look look) {
    SCOPED_TRACE(name);
    const std::string file = std::string(KORVATH_TOUR_DIR) + "/" + name + ".png";
    const int written = m_host->writeScreenshot(file);
    ASSERT_NE(written, 1) << "the shot was not written";
    // These failures do not stop the function, so one shot can report every missing resource and
    // message box together.
    for (const std::string& missing : engine::FileUtils::getInstance().missingResources())
        ADD_FAILURE() << "missing resource: " << missing;
    engine::FileUtils::getInstance().clearMissingResources();
    for (const engine::MessageBoxRecord& box : engine::MessageBoxes::records())
        ADD_FAILURE() << "a message box: " << box.title << ": " << box.text;
    engine::MessageBoxes::clearRecords();
    testsupport::ShotPicture<3> shot;
    ASSERT_TRUE(shot.load(file));
    if (look == Look::Picture) EXPECT_GT(shot.colourCount(), 24u) << "a blank screen";
    else EXPECT_EQ(shot.at(0, 0), (testsupport::ShotPicture<3>::Colour{0, 0, 0})) << "a dark screen";
    // Looks in the live scene and not in the saved image; the two agree because no frame runs in
    // between.
    for (const char* picture : pictures) EXPECT_NE(shown(picture), nullptr) << picture << " is not shown";
}

}  // namespace tour
