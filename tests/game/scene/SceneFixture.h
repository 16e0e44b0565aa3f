// Scene tests run headless on the full content pack (the build's generated resources): the
// catalogue loaded, a new-game profile in a temporary writable folder, sounds recorded, and
// every notification's name traced.
#pragma once

#include "game/net/LocalServer.h"
#include "support/HeadlessApp.h"
#include "support/HeadlessServices.h"

#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace scenetest {

// Sets tutorial steps for a test and puts them back to none at the end.
class CTeachingMgrSteps {
public:
    ~CTeachingMgrSteps();
    void town(int step);
    void prewar(int step);
};

class SceneFixture : public ::testing::Test {
protected:
    explicit SceneFixture(engine::Size window = {1024, 768});
    void SetUp() override;
    void TearDown() override;

    // A running scene holding a plain layer as the town (its child tag 1).
    engine::Node* runTown();
    // Effects started for a sound id since the last clearSounds.
    int soundCount(int id) const;
    void clearSounds() const { services.audio().clear(); }
    int posts(const std::string& name) const;
    // Taps the centre of a node (asserting it is tappable first).
    void tapNode(const engine::Node* node);
    // The levels 1..n-1 cleared: the open level becomes n.
    void openUpTo(int level);
    // Every message box text shown by the game since start.
    std::vector<std::string> boxTexts() const;
    // Starts the local game server in this process with the profile's player on it.
    void startServer(uint32_t gold);
    // Delivers server replies and runs frames until `done` holds; false after a timeout.
    bool waitFor(const std::function<bool()>& done);
    uint32_t serverGold() const;

    testsupport::HeadlessApp app;
    testsupport::HeadlessServices services{app};
    std::unique_ptr<nettest::LocalServer> local;
    uint32_t uid = 0;
};

}  // namespace scenetest
