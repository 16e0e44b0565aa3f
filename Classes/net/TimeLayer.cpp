#include "net/TimeLayer.h"

#include "engine/NotificationCenter.h"
#include "net/MsgReqRes.h"

TimeLayer* TimeLayer::create() { return engine::createAutoreleased<TimeLayer>(); }

bool TimeLayer::init() {
    if (!engine::Layer::init()) return false;
    m_iRepeatsLeft = kRepeats;
    return true;
}

void TimeLayer::onEnter() {
    engine::Layer::onEnter();
    schedule("UpdateCurGold", [this](float dt) { UpdateCurGold(dt); }, kInterval);
}

void TimeLayer::UpdateCurGold(float /*dt*/) {
    if (m_iRepeatsLeft > 0) {
        MsgReqRes::GetInstance()->ReqGameInfo();
        --m_iRepeatsLeft;
        return;
    }
    unschedule("UpdateCurGold");
    // The post may release the town's last hold on this layer: keep it for the rest of the call.
    engine::RefPtr<TimeLayer> self(this);
    removeFromParentAndCleanup(true);
    engine::NotificationCenter::getInstance().postNotification("RepeatUpdateServerGoldOver");
}
