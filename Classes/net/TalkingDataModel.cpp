/*
 * Keeps one amount and reason from setCrtRewardGold until onRewardGold reports them.
 */
#include "net/TalkingDataModel.h"

#include "engine/Log.h"
#include "platform/TDCCVirtualCurrency.h"

TalkingDataModel::TalkingDataModel() { engine::Log::info("singleton TalkingDataModel created"); }

TalkingDataModel* TalkingDataModel::GetInstance() {
    static TalkingDataModel s_instance;
    return &s_instance;
}

void TalkingDataModel::setCrtRewardGold(int amount, const std::string& reason) {
    m_iAmount = amount;
    m_reason = reason;
}

void TalkingDataModel::onRewardGold() {
    if (m_iAmount < 1 || !m_reason) return;
    TDCCVirtualCurrency::onReward(static_cast<double>(m_iAmount), m_reason->c_str());
    // Cleared only after the report, which reads the text inside m_reason; a repeated call then
    // reports nothing.
    m_iAmount = 0;
    m_reason.reset();
}
