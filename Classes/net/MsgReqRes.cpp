#include "net/MsgReqRes.h"

#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "vo/ConfigData.h"

MsgReqRes* MsgReqRes::GetInstance() {
    static MsgReqRes s_instance;
    return &s_instance;
}

void MsgReqRes::ReqChangeGold(int change, ChangeGoldType reason, int value, int amount) {
    engine::Log::info("ReqChangeGold change %d reason %d", change, static_cast<int>(reason));
    m_last = {change, static_cast<int>(reason), value, amount};
    ++m_requests;
}

void MsgReqRes::OnChangeGoldReply(bool accepted, int gold) {
    ConfigData* profile = ConfigData::GetInstance();
    const auto reason = static_cast<ChangeGoldType>(m_last.reason);
    if (!accepted) {
        profile->ChangeGoldFailed(reason);
        return;
    }
    if (m_last.reason == REVIVE_GOLD) {
        profile->SetGold(static_cast<uint32_t>(gold < 0 ? 0 : gold));
        profile->SaveConfig();
        engine::NotificationCenter::getInstance().postNotification("useGoldToReviveSuccess");
    } else if (reason != BUY_SILVER && profile->getBuyGoldForRevive()) {
        profile->setBuyGoldForRevive(false);
        engine::NotificationCenter::getInstance().postNotification("onBuyGoldSuccess");
    } else {
        profile->ChangeGoldACK(gold, reason);
    }
}
