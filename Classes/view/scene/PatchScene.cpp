/*
 * Drives the start-up as a small state machine that a 0.1 s timer polls. onEnter sets the done
 * state, so the first tick asks for the logo video; the completion notice then loads the data and
 * fades to the title. The patch callbacks report through the same state, and the next tick acts on
 * what they set.
 */
#include "view/scene/PatchScene.h"

#include "app/CSingleton.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/MessageBox.h"
#include "engine/NotificationCenter.h"
#include "krDataInfo/CAllInfoData.h"
#include "net/Platform.h"
#include "tools/DirtyWordFilter.h"
#include "view/Teaching/CTeachingMgr.h"
#include "view/scene/LoginScene.h"
#include "view/scene/SceneFade.h"
#include "vo/ConfigData.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

constexpr const char* kCartoonComplete = "onCartoonComplete";
constexpr const char* kUpdateKey = "PatchScene::OnUpdate";
constexpr const char* kSourcePath = "Classes/view/scene/PatchScene";

// Tells of a failed load and returns, so the remaining start-up steps still run.
void assertBox(const char* function, int line) {
    char text[256];
    std::snprintf(text, sizeof text, "%s function:%s line:%d", kSourcePath, function, line);
    engine::MessageBox(text, "Assert error");
}

}  // namespace

engine::Scene* PatchScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (PatchScene* layer = create()) scene->addChild(layer);
    return scene;
}

PatchScene* PatchScene::create() { return engine::createAutoreleased<PatchScene>(); }

bool PatchScene::init() {
    if (!engine::Layer::init()) return false;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    m_pLabel = engine::Label::create("", "Arial", 35, {}, engine::TextHAlignment::Center,
                                     engine::TextVAlignment::Center);
    m_pLabel->setPosition({window.width / 2, window.height / 2});
    addChild(m_pLabel.get());
    return true;
}

void PatchScene::onEnter() {
    engine::Log::info("PatchScene onEnter");
    engine::Layer::onEnter();
    m_iPatchState = PATCH_DONE;
    schedule(kUpdateKey, [this](float dt) { OnUpdate(dt); }, kTickSeconds);
}

void PatchScene::onExit() {
    // The observer's callback captures this layer, so it must go even when the scene leaves before
    // the notice comes.
    engine::NotificationCenter::getInstance().removeObserver(this, kCartoonComplete);
    engine::Layer::onExit();
    unschedule(kUpdateKey);
}

void PatchScene::OnUpdate(float) {
    switch (m_iPatchState) {
        case PATCH_DOWNLOADING: showBytes(m_iReceivedBytes); break;
        case PATCH_DONE:
        case PATCH_FAILED:
            // Changed before the call, so later ticks fall to the default case and the video is
            // asked for once.
            m_iPatchState = PATCH_VIDEO_REQUESTED;
            OnChangeToGame();
            break;
        default: break;
    }
}

void PatchScene::OnChangeToGame() {
    // Registered before the video starts, so a notice that comes at once is not missed.
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](engine::Ref*) { onLogoCartoonComplete(); }, kCartoonComplete);
    Platform::playVideo();
}

void PatchScene::onLogoCartoonComplete() {
    // The notice comes once; a second one must not load everything again.
    engine::NotificationCenter::getInstance().removeObserver(this, kCartoonComplete);
    // The title scene is built as the argument of the fade below, so the data has to be loaded by
    // then.
    InitGameData();
    engine::Log::info("PatchScene onLogoCartoonComplete");
    fadeToScene(LoginScene::scene());
}

void PatchScene::InitGameData() {
    engine::Log::info("PatchScene1");
    if (!CSingleton<CAllInfoData>::instance()->Load()) assertBox("InitGameData", __LINE__);
    if (!CSingleton<CTeachingMgr>::instance()->Init()) assertBox("InitGameData", __LINE__);
    engine::Log::info("PatchScene2");
    ConfigData* profile = ConfigData::GetInstance();
    profile->InitConfig();
    profile->InitConfig1();
    profile->InitConfig2();
    DirtyWordFilter::preLoad();
}

const char* PatchScene::PatchErrorText(int result) {
    switch (result) {
        case -1: return "Downloading file error";
        case -2: return "Downloading file faile";
        case -3: return "Unzip file faile";
        default: return "Unknown error";
    }
}

void PatchScene::OnHttpRequestComplete(int result) {
    if (result != kPatchListSaved) {
        OnPatchError("Network error");
        return;
    }
    const std::string writable = engine::FileUtils::getInstance().writablePath();
    PatchRecord listed;
    if (!ReadPatchInfo(writable + "patch.lst", listed)) {
        OnPatchError("Reading file error");
        return;
    }
    // Name, size and md5 must all be equal for the patch to count as installed; one difference
    // starts the download step.
    if (listed == m_curPatch) {
        OnPatchSucc(false);
        return;
    }
    m_iPatchState = PATCH_DOWNLOADING;
    m_curPatch = listed;
    m_iReceivedBytes = 0;
    // The archive downloader is not part of this build; the step waits here, as it would for a
    // download that never ends, and the start never reaches it anyway.
    engine::Log::warn("PatchScene: no patch downloader for %s", m_curPatch.name.c_str());
}

void PatchScene::OnHttpPatchRequestComplete(int result) {
    if (result != 0) {
        OnPatchError(PatchErrorText(result));
        return;
    }
    if (!WritePatchInfo(engine::FileUtils::getInstance().writablePath() + "patch.info", m_curPatch)) {
        OnPatchError("Writing file error");
        return;
    }
    // The last count shown is then full, such as 2048 / 2048 for a size of 2048.
    m_iReceivedBytes = m_curPatch.size;
    OnPatchSucc(true);
}

void PatchScene::OnPatchSucc(bool showByteCount) {
    if (showByteCount) showBytes(m_iReceivedBytes);
    m_iPatchState = PATCH_DONE;
}

// The next tick treats the failed state like the done one, so the start goes on without the patch.
void PatchScene::OnPatchError(const std::string& message) {
    engine::MessageBox(message, "Patching");
    m_iPatchState = PATCH_FAILED;
}

void PatchScene::showBytes(int received) {
    char text[64];
    std::snprintf(text, sizeof text, "%d / %d", received, m_curPatch.size);
    m_pLabel->setString(text);
}

// Reads only the first line, as name,size,md5: a.zip,2048,abc gives the size 2048. A missing field
// or a size that is no number returns false, by which time the record may be partly filled, so
// callers must ignore it.
bool PatchScene::ReadPatchInfo(const std::string& path, PatchRecord& record) {
    std::ifstream in(path);
    std::string line;
    if (!in || !std::getline(in, line)) return false;
    // getline keeps the carriage return of a Windows line end, which would otherwise become part
    // of the md5 and spoil the comparison.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream fields(line);
    std::string size;
    if (!std::getline(fields, record.name, ',') || !std::getline(fields, size, ',') ||
        !std::getline(fields, record.md5))
        return false;
    try {
        record.size = std::stoi(size);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

bool PatchScene::WritePatchInfo(const std::string& path, const PatchRecord& record) {
    // Truncates, so the file holds a single record in the form ReadPatchInfo parses.
    std::ofstream out(path, std::ios::trunc);
    out << record.name << ',' << record.size << ',' << record.md5 << '\n';
    return static_cast<bool>(out);
}
