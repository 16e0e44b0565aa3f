// The gold change: every change is a ServerRequest of its own that asks the server's time, signs
// the change with it and takes only the reply that proves this very change. A lost reply is
// answered by sending the same signed change once more (the server answers a repeat without
// applying it again); a change that reached the server and was not confirmed takes the gold
// from the server's figure again.
#include "net/MsgReqRes.h"

#include "app/GameConfig.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "model/GameModel.h"
#include "net/DeviceInfoDelegate.h"
#include "net/JsonRead.h"
#include "net/ServerRequest.h"
#include "net/StringTool.h"
#include "net/TalkingDataModel.h"
#include "platform/TDCCItem.h"
#include "platform/TDCCVirtualCurrency.h"
#include "tools/FormatString.h"
#include "view/widget/KRMessageBox.h"
#include "vo/ConfigData.h"
#include "vo/ExchangeVO.h"

#include <array>
#include <memory>

// One change as it was asked for and, once the time came, as it was signed.
struct MsgReqRes::SignedGoldChange {
    int change = 0;
    ChangeGoldType type = BUY_SILVER;
    int value = 0;
    int amount = 0;
    GoldChangeWatch watch;
    engine::WeakRef<engine::Ref> owner;
    int time = 0;
    std::string mac;

    bool heard() const { return !watch.owner || owner; }
};

namespace {

// The server gives "type" no meaning of its own: it is always 1.
constexpr int kType = 1;

// The revive's analytics label and price by the revives paid in this battle.
struct ReviveStep {
    int upTo;
    int from, to, price;
};
constexpr std::array<ReviveStep, 4> kReviveSteps = {{{1, 0, 2, 10}, {4, 2, 5, 30}, {7, 5, 8, 50}, {INT32_MAX, 8, 999, 100}}};

void box(const std::string& text) { KRMessageBox::showMsgBox(1, text); }

template <class Hook, class... Args>
void call(const Hook& hook, Args&&... args) {
    if (hook) hook(std::forward<Args>(args)...);
}

}  // namespace

std::string MsgReqRes::GoldChangePurpose(ChangeGoldType goldType, int value, int amount) {
    switch (goldType) {
    case BUY_SILVER: return tools::formatText("buy#silver#%d", amount);
    case PAY_GOLD: return tools::formatText("pay#%d", value);
    case WAR_AWARD: return "war_award";
    case BUY_CHARGING_BOX: return tools::formatText("buy#endless_chongdian#%d", amount);
    case BUY_SUPPLY_CRATE: return tools::formatText("buy#rush_buji#%d", amount);
    case BUY_THIRD_SKILL_SLOT: return tools::formatText("buy#skill3_slot#%d", amount);
    case REVIVE_GOLD: return "buy#useGolgToRevive#";
    case DIAL_PRIZE_GOLD: return "dial_prize";
    }
    return {};
}

void MsgReqRes::ReqChangeGold(int change, ChangeGoldType goldType, int value, int amount, GoldChangeWatch watch) {
    AskGoldChange(change, goldType, value, amount, std::move(watch), 0);
}

void MsgReqRes::ReqPaymentGold(int gold, int signedTime, GoldChangeWatch watch) {
    AskGoldChange(gold, PAY_GOLD, 0, 1, std::move(watch), signedTime);
}

void MsgReqRes::AskGoldChange(int change, ChangeGoldType goldType, int value, int amount, GoldChangeWatch watch,
                              int signedTime) {
    m_iChangeGold = change;
    m_eGoldType = goldType;
    m_iValue = value;
    m_iAmount = amount;
    auto signedChange = std::make_shared<SignedGoldChange>();
    signedChange->change = change;
    signedChange->type = goldType;
    signedChange->value = value;
    signedChange->amount = amount;
    signedChange->owner.reset(watch.owner);
    signedChange->watch = std::move(watch);
    signedChange->time = signedTime;

    ServerRequestSetup setup;
    setup.tag = "ChangeGold";
    setup.path = "Money/index/";
    setup.needsServerTime = signedTime == 0;
    setup.body = [signedChange](int serverTime) { return GetInstance()->GoldChangeBody(*signedChange, serverTime); };
    setup.resendsWhenLost = 1;
    // A refusal answers the change; a success answers it only with the server's proof of it.
    setup.answers = [signedChange](const Json::Value& reply) {
        return jsonread::Int(reply, "status") != 1 || GoldProofHolds(reply, *signedChange);
    };
    setup.onReply = [signedChange](const Json::Value& reply) { GetInstance()->OnChangeGoldReply(reply, *signedChange); };
    setup.onFailure = [signedChange](const ServerRequestFailure& failure) {
        if (failure.cause == ServerRequestFailure::Cause::Transfer) box(kNoResponse);
        GetInstance()->OnChangeGoldLost(*signedChange, failure.requestSent);
    };
    ServerRequest::send(std::move(setup));
}

std::string MsgReqRes::GoldChangeBody(SignedGoldChange& change, int serverTime) {
    // The server answers a repeat of a signed change with its first answer: two changes signed in
    // one second would read as one, so each new one is signed with a second no recent one used
    // (never more than a minute ahead of the server's time, well inside its window).
    constexpr int kMostAhead = 60;
    if (change.time == 0) {
        const bool taken = serverTime <= m_iLastSignedTime && m_iLastSignedTime - serverTime < kMostAhead;
        change.time = taken ? m_iLastSignedTime + 1 : serverTime;
        m_iLastSignedTime = change.time;
        if (change.heard()) call(change.watch.onSigned, change.time);
    }
    const uint32_t uid = ConfigData::GetInstance()->getUID();
    change.mac = DeviceInfoDelegate::GetMacAddress();
    const std::string ps = GoldChangePurpose(change.type, change.value, change.amount);
    const std::string token = StringTool::MakeMD5TokenStr(
        tools::formatText("%u%d%d%s%s%d", uid, kType, change.change, change.mac.c_str(), ps.c_str(), change.time));
    return tools::formatText("uid=%u&type=%d&change=%d&mac=%s&ps=%s&time=%d&token=%s", uid, kType, change.change,
                             StringTool::UrlEncode(change.mac).c_str(), ps.c_str(), change.time, token.c_str());
}

bool MsgReqRes::GoldProofHolds(const Json::Value& reply, const SignedGoldChange& change) {
    const std::string info = jsonread::Text(reply, "info");
    const std::string mac = jsonread::Text(reply, "mac");
    const int type = jsonread::Int(reply, "type");
    const uint32_t money = jsonread::UInt(reply, "money");
    const int time = jsonread::Int(reply, "time");
    const std::string expected = StringTool::MakeMD5TokenStr_Server(
        tools::formatText("%d%s%s%d%d%d", 1, info.c_str(), mac.c_str(), type, static_cast<int>(money), time));
    // The proof must be the server's and answer this change as it was signed: an old reply played
    // again (another time or device) proves nothing.
    if (time != change.time || mac != change.mac) return false;
    const bool proven = StringTool::TokenEquals(expected, jsonread::Text(reply, "token"));
    if (!proven) engine::Log::info("%s", info.c_str());
    return proven;
}

void MsgReqRes::OnChangeGoldReply(const Json::Value& reply, const SignedGoldChange& change) {
    if (jsonread::Int(reply, "status") != 1) {
        if (!jsonread::HasText(reply, "info")) {
            box("未知错误!");
        } else {
            engine::Log::info("%s", jsonread::Text(reply, "info").c_str());
            box(jsonread::Text(reply, "info"));
        }
        if (change.heard()) call(change.watch.onRefused);
        // A refusal may still come from a server that applied the change.
        OnChangeGoldLost(change, true);
        return;
    }
    engine::Log::info("成功");
    if (GameConfig::Debug) {
        if (const char* order = GameModel::GetInstance()->getCrtPayOrderID()) {
            TDCCVirtualCurrency::onChargeSuccess(order);
            engine::Log::info("%s", order);
            GameModel::GetInstance()->setCrtPayOrderIDNull();
        }
    }
    ApplyConfirmedGold(jsonread::UInt(reply, "money"), change);
    engine::Log::info("%s", jsonread::Text(reply, "info").c_str());
    if (change.heard()) call(change.watch.onConfirmed);
}

void MsgReqRes::OnChangeGoldLost(const SignedGoldChange& change, bool requestSent) {
    ConfigData::GetInstance()->ChangeGoldFailed(change.type);
    // The server may have applied it: its figure is the one that holds.
    if (requestSent) UploadGameInfo();
    if (change.heard()) call(change.watch.onFailed);
}

void MsgReqRes::ApplyConfirmedGold(uint32_t money, const SignedGoldChange& change) {
    ConfigData* profile = ConfigData::GetInstance();
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    switch (change.type) {
    case WAR_AWARD:
        TalkingDataModel::GetInstance()->onRewardGold();
        call(m_hooks.warAwardDone, money);
        return;
    case DIAL_PRIZE_GOLD:
        profile->SetGold(money);
        profile->SaveConfig();
        centre.postNotification("UpdateGoldOnly");
        TalkingDataModel::GetInstance()->onRewardGold();
        return;
    case BUY_CHARGING_BOX:
    case BUY_SUPPLY_CRATE:
        profile->SetGold(money);
        TDCCItem::onPurchase(change.type == BUY_CHARGING_BOX ? "无尽补给箱" : "占天守补给箱", change.amount, 5.0);
        profile->SaveConfig();
        centre.postNotification(GameConfig::Server_Res_Gold_Use);
        return;
    case BUY_THIRD_SKILL_SLOT:
        profile->SetGold(money);
        TDCCItem::onPurchase("第三技能栏位", 1, GameModel::GetInstance()->getExchangeNum(EXCHANGE_THIRD_SKILL_SLOT, 0));
        profile->setHaveThiredSkillSlot(true);
        profile->SaveConfig();
        centre.postNotification(GameConfig::BUY_SKILL_SLOT_SUCCESS);
        return;
    case REVIVE_GOLD: {
        profile->SetGold(money);
        const int paid = GameModel::GetInstance()->getReviveCountOfCrtLevel();
        for (const ReviveStep& step : kReviveSteps) {
            if (paid > step.upTo) continue;
            TDCCItem::onPurchase(tools::formatText("第%d到%d次复活", step.from, step.to).c_str(), 1, step.price);
            break;
        }
        profile->SaveConfig();
        centre.postNotification("useGoldToReviveSuccess");
        return;
    }
    case BUY_SILVER:
    case PAY_GOLD:
        break;
    }
    // Only a payment can be the gold bought for a revive: an exchange confirmed meanwhile is
    // credited as usual.
    if (change.type == PAY_GOLD && profile->getBuyGoldForRevive()) {
        // The revive's own gold change then sets the gold.
        profile->setBuyGoldForRevive(false);
        centre.postNotification("onBuyGoldSuccess");
        return;
    }
    profile->ChangeGoldACK(static_cast<int>(money), change.type);
    if (change.type == BUY_SILVER) {
        const int price = GameModel::GetInstance()->getExchangeNum(EXCHANGE_SILVER_FOR_GOLD, change.amount);
        if (price > 0) TDCCItem::onPurchase(tools::formatText("%d银元", change.amount).c_str(), 1, price);
    }
}
