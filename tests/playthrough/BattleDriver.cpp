#include "BattleDriver.h"

#include "support/battle/HudButtons.h"

#include "view/map/FightLayer.h"
#include "view/ui/CFightResultUILayer.h"

#include <gtest/gtest.h>

#include <limits>

namespace playthrough {

namespace {

constexpr int kFramesPerSecond = 60;
// Taps on the result panel: one every half second, over longer than its show and unlock page.
constexpr int kResultTapFrames = 30;
constexpr int kMostResultTaps = 20;

}  // namespace

FoughtBattle FightToResult(testsupport::HeadlessApp& app, const std::function<void()>& step,
                           battlesupport::BattleMode mode, double maxSeconds) {
    const engine::RefPtr<battlesupport::ResultCatcher> result =
        engine::RefPtr<battlesupport::ResultCatcher>::adopt(new battlesupport::ResultCatcher());
    // Every offer the panel makes for free or for gold in hand is taken.
    battlesupport::ScriptedPlayer player(mode, std::numeric_limits<int>::max(), true, battlesupport::Presses::HudButtons);
    FoughtBattle fought;
    const uint64_t start = app.frame();
    const auto maxFrames = static_cast<uint64_t>(maxSeconds * kFramesPerSecond);
    while (!result->record && app.frame() - start < maxFrames) {
        step();
        if (const FightLayer* layer = battlesupport::RunningBattlefield(app)) player.act(app, *layer, app.frame() - start);
    }
    fought.outcome.frames = app.frame() - start;
    if (const ShowFightResultEvent* record = result->record.get()) {
        battlesupport::ReadRecord(*record, fought.outcome);
        fought.silverPicked = record->silverPicked;
        fought.starCounts = record->starCounts;
    }
    if (const FightLayer* layer = battlesupport::RunningBattlefield(app)) fought.outcome.reason = layer->m_iOverReason;
    return fought;
}

void LeaveResult(testsupport::HeadlessApp& app, const std::function<void()>& step) {
    for (int tap = 0; tap < kMostResultTaps; ++tap) {
        for (int frame = 0; frame < kResultTapFrames; ++frame) step();
        const CFightResultUILayer* panel = battlesupport::RunningResultPanel(app);
        if (!panel) return;
        // The plate's middle, clear of the share buttons below it.
        app.tap(testsupport::HeadlessApp::worldCenter(panel->getResultBg()));
    }
    ADD_FAILURE() << "the result panel does not close on taps";
}

}  // namespace playthrough
