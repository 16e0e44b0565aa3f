#include "BattleDriver.h"

#include "engine/Containers.h"
#include "engine/NotificationCenter.h"
#include "view/map/FightLayer.h"
#include "view/scene/FightSceneEvent.h"
#include "vo/ConfigData.h"

namespace playthrough {

FoughtBattle FightToResult(testsupport::HeadlessApp& app, const std::function<void()>& step,
                           battlesupport::BattleMode mode, double maxSeconds) {
    const engine::RefPtr<battlesupport::ResultCatcher> result =
        engine::RefPtr<battlesupport::ResultCatcher>::adopt(new battlesupport::ResultCatcher());
    // The revive offer is taken while the profile has free revives, as its panel gives them.
    ConfigData* profile = ConfigData::GetInstance();
    battlesupport::ScriptedPlayer player(mode, profile->getReviveFreeCount(), true,
                                         [profile] { profile->useReviveFreeCount(); });
    FoughtBattle fought;
    const uint64_t start = app.frame();
    const auto maxFrames = static_cast<uint64_t>(maxSeconds * 60);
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

void LeaveResult(bool won) {
    engine::NotificationCenter::getInstance().postNotification(FightSceneEvent::Fight_OVER,
                                                               engine::Integer::create(won ? 1 : 0));
}

}  // namespace playthrough
