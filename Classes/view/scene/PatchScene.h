// The boot scene: asks the host to play the logo video, waits for the host's notice that it
// ended, loads the read-only data and the saved state in a fixed order and fades to the title.
// It also carries a content-patch step that counts as finished on entry, so it never starts.
#pragma once

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Scene.h"

#include <string>

class PatchScene : public engine::Layer {
public:
    // Patch states.
    enum PatchState {
        PATCH_CONSTRUCTED = 0,
        PATCH_DOWNLOADING = 2,
        PATCH_DONE = 4,
        PATCH_FAILED = 5,
        PATCH_VIDEO_REQUESTED = 6,
    };
    static constexpr float kTickSeconds = 0.1f;
    // Result of a saved patch-list download.
    static constexpr int kPatchListSaved = 99;

    static engine::Scene* scene();
    static PatchScene* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void OnUpdate(float dt);
    void OnChangeToGame();
    void onLogoCartoonComplete();
    // The start-up loads: catalogue, tutorial progress, the three profile files, banned words.
    void InitGameData();

    // The patch step (nothing starts it): list download done, archive download done, outcome.
    void OnHttpRequestComplete(int result);
    void OnHttpPatchRequestComplete(int result);
    void OnPatchSucc(bool showBytes);
    void OnPatchError(const std::string& message);
    // The text of a failed archive download (result -1, -2, -3, other).
    static const char* PatchErrorText(int result);

    int patchState() const { return m_iPatchState; }
    engine::Label* progressLabel() const { return m_pLabel.get(); }

private:
    struct PatchRecord {
        std::string name;
        int size = 0;
        std::string md5;
        bool operator==(const PatchRecord&) const = default;
    };
    static bool ReadPatchInfo(const std::string& path, PatchRecord& record);
    static bool WritePatchInfo(const std::string& path, const PatchRecord& record);
    void showBytes(int received);

    int m_iPatchState = PATCH_CONSTRUCTED;
    PatchRecord m_curPatch;
    int m_iReceivedBytes = 0;
    engine::RefPtr<engine::Label> m_pLabel;
};
