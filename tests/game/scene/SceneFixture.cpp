/*
 * Prepares the game's singletons for a scene test, clears the recorded state afterwards, and gives
 * tests ways to tap, wait and count what the game did. SetUp sets the resource root before it
 * loads the catalogue and the profile's three parts. Counts of sounds, notifications and message
 * boxes come from shared recorders, so they cover what happened since the last clear. serverGold
 * reads through the server that startServer makes, so startServer has to run first.
 */
#include "SceneFixture.h"

#include "support/ContentPack.h"

#include "app/CGameScale.h"
#include "app/CSingleton.h"
#include "app/GameConfig.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/NotificationCenter.h"
#include "krDataInfo/CAllInfoData.h"
#include "model/GameModel.h"
#include "net/CMyUtils.h"
#include "view/Teaching/CTeachingData.h"
#include "view/Teaching/CTeachingMgr.h"
#include "view/widget/KRMessageBox.h"
#include "vo/ConfigData.h"

#include <algorithm>

namespace scenetest {

// Held as a local, the object puts both steps back to 0 even when a failed assertion returns from
// the test early.
CTeachingMgrSteps::~CTeachingMgrSteps() {
    town(0);
    prewar(0);
}
void CTeachingMgrSteps::town(int step) {
    CTeachingData::instance()->Init();
    CTeachingData::instance()->GotoTownSceneStep(step);
}
void CTeachingMgrSteps::prewar(int step) {
    CTeachingData::instance()->Init();
    CTeachingData::instance()->GotoPrewarSceneStep(step);
}

SceneFixture::SceneFixture(engine::Size window) : app(testsupport::HeadlessApp::Options{window, window}) {
    CGameScale::Init(int(window.width), int(window.height));
}

void SceneFixture::SetUp() {
    engine::FileUtils::getInstance().setResourceRoot(testsupport::ContentPackFolder());
    CMyUtils::Instance();
    ASSERT_TRUE(CAllInfoData::instance()->Load());
    ConfigData* profile = ConfigData::GetInstance();
    profile->InitConfig();
    profile->InitConfig1();
    profile->InitConfig2();
    engine::NotificationCenter::getInstance().setTrace(true);
}

void SceneFixture::startServer(uint32_t gold) {
    local = std::make_unique<nettest::LocalServer>();
    uid = local->addPlayer("player", gold);
    ConfigData::GetInstance()->SetGold(gold);
}

// Makes at most 600 rounds: check, pump the server with a 10 ms limit, step one frame. The check
// after the loop catches a condition that the last frame made true.
bool SceneFixture::waitFor(const std::function<bool()>& done) {
    for (int frame = 0; frame < 600; ++frame) {
        if (done()) return true;
        nettest::LocalServer::pumpUntil(done, std::chrono::milliseconds(10));
        app.step();
    }
    return done();
}

uint32_t SceneFixture::serverGold() const { return local->player(uid)["gold"].asUInt(); }

void SceneFixture::TearDown() {
    // The server goes first, while the catalogue and the game's singletons it may have fed are
    // still loaded.
    local.reset();
    engine::NotificationCenter::getInstance().setTrace(false);
    engine::NotificationCenter::getInstance().clearTrace();
    GameModel::GetInstance()->ClearSoliderAndSkillSelItem();
    KRMessageBox::clearShown();
    CAllInfoData::instance()->Unload();
}

engine::Node* SceneFixture::runTown() {
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* town = engine::Layer::create();
    scene->addChild(town, 0, 1);
    app.director().runWithScene(scene);
    app.step();
    return town;
}

// Compares only the end of the played path with the catalogue's name, so a name "a.ogg" matches
// "sound/a.ogg". An id without a file name counts as 0.
int SceneFixture::soundCount(int id) const {
    const char* file = CAllInfoData::instance()->GetSoundFileName(id);
    if (!file) return 0;
    const std::string name = file;
    int n = 0;
    for (const auto& call : services.audio().calls()) {
        if (call.op == "startEffect" && call.path.size() >= name.size() &&
            call.path.compare(call.path.size() - name.size(), name.size(), name) == 0)
            ++n;
    }
    return n;
}

int SceneFixture::posts(const std::string& name) const {
    const auto& trace = engine::NotificationCenter::getInstance().trace();
    return int(std::count(trace.begin(), trace.end(), name));
}

void SceneFixture::tapNode(const engine::Node* node) {
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(testsupport::HeadlessApp::isTappable(node));
    app.tap(testsupport::HeadlessApp::worldCenter(node));
}

void SceneFixture::openUpTo(int level) {
    ConfigData* profile = ConfigData::GetInstance();
    while (profile->GetCurChapterOpen() < level) profile->AddCurChapterOpen();
}

std::vector<std::string> SceneFixture::boxTexts() const {
    std::vector<std::string> texts;
    for (const auto& shown : KRMessageBox::shown()) texts.push_back(shown.text);
    return texts;
}

}  // namespace scenetest
