// The reply dispatcher of MsgReqRes and the effects of every reply.
#include "net/MsgReqRes.h"

#include "app/GameConfig.h"
#include "engine/Containers.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "model/GameModel.h"
#include "net/DeviceInfoDelegate.h"
#include "net/GameTimeModel.h"
#include "net/JsonRead.h"
#include "net/StorePayModel.h"
#include "net/StringTool.h"
#include "net/TalkingDataModel.h"
#include "platform/TDCCItem.h"
#include "platform/TDCCVirtualCurrency.h"
#include "tools/FormatString.h"
#include "view/widget/KRMessageBox.h"
#include "vo/ConfigData.h"
#include "vo/ExchangeVO.h"

#include <json/reader.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace {

constexpr const char* kNoResponse = "服务器还没有响应,请连接网络并稍后再试";

void post(const char* name, int value) {
    engine::NotificationCenter::getInstance().postNotification(name, engine::Integer::create(value));
}

void box(const std::string& text) { KRMessageBox::showMsgBox(1, text); }

bool succeeded(const Json::Value& reply) { return jsonread::Int(reply, "status") == 1; }

void postFirstPayFailed(const std::string& info) {
    engine::NotificationCenter::getInstance().postNotification("PayFirst_failed", engine::String::create(info));
}

// A claim of the first-purchase or invitation panel whose answer never came: the panel is told,
// so it frees its button and knows which request may have been recorded.
void tellAnswerLost(const std::string& tag) {
    if (tag == "PayFirst" || tag == "GetServerTime_firstPay" || tag == "PayFirst_getPrize") postFirstPayFailed("");
    else if (tag == "getAwards_ServerTime") post("GetAwards", 0);
    else if (tag == "getAwards") post("GetAwardsRes", kLostReplyStatus);
}

// Shows "info" unless the reply succeeded; true when it did.
bool succeededOrBox(const Json::Value& reply) {
    if (succeeded(reply)) return true;
    box(jsonread::Text(reply, "info"));
    return false;
}

// The longest prefix of at most `bytes` bytes that does not cut a UTF-8 character.
std::string cut(const std::string& text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

template <class Hook, class... Args>
void call(const Hook& hook, Args&&... args) {
    if (hook) hook(std::forward<Args>(args)...);
}

// The revive's analytics label and price by the revives paid in this battle.
struct ReviveStep {
    int upTo;
    int from, to, price;
};
constexpr std::array<ReviveStep, 4> kReviveSteps = {{{1, 0, 2, 10}, {4, 2, 5, 30}, {7, 5, 8, 50}, {INT32_MAX, 8, 999, 100}}};

}  // namespace

void MsgReqRes::MsgResponse(engine::HttpClient* /*client*/, engine::HttpResponse* response) {
    if (!response) {
        engine::Log::info("response wrong==========");
        return;
    }
    const std::string tag = response->tag();
    if (!tag.empty()) engine::Log::info("%s completed", tag.c_str());
    engine::Log::info("response code: %ld", response->code());
    if (!response->succeed()) {
        OnTransferFailed(tag, *response);
        return;
    }
    // The text ends at the first zero byte.
    const std::string_view bytes = response->bodyText();
    const std::string text(bytes.substr(0, bytes.find('\0')));
    engine::Log::info("reply of %zu bytes", text.size());
    Json::Value reply;
    Json::CharReaderBuilder builder;
    std::string errors;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    bool parsed = false;
    try {
        parsed = reader->parse(text.data(), text.data() + text.size(), &reply, &errors);
    } catch (const Json::Exception&) {
        // Nested past the reader's depth limit: as unreadable as any other garbage.
    }
    if (!parsed) {
        engine::Log::info("登录返回json解析出错");
        // An unreadable answer to a gold change confirms nothing: the change is given up.
        if (tag == "ChangeGold" && m_bGoldChangeSent) {
            m_bGoldChangeSent = false;
            ConfigData::GetInstance()->ChangeGoldFailed(m_eSentGoldType);
        }
        tellAnswerLost(tag);
        return;
    }
    engine::Node* const target = m_pTargetNode.get();
    Dispatch(tag, reply);
    // A request sent from inside the handler keeps the target it named.
    if (m_pTargetNode.get() == target) m_pTargetNode.reset();
}

void MsgReqRes::OnTransferFailed(const std::string& tag, const engine::HttpResponse& response) {
    if (tag == "GetTime") {
        // A purchase, revive or ranking waiting for this time would wait for ever: give them up.
        if (!m_bPendingGold && !m_bPendingRank) return;
        engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
        if (m_bPendingGold) {
            centre.removeObserver(this, "SendChangeGold");
            ConfigData::GetInstance()->ChangeGoldFailed(m_eGoldType);
        }
        if (m_bPendingRank) centre.removeObserver(this, "SendRankReq");
        m_bPendingGold = m_bPendingRank = false;
        box(kNoResponse);
        return;
    }
    if (tag == "GetTimeModel_serverTime" || tag == "startGame") return;
    tellAnswerLost(tag);
    if (tag == "ChangeGold") {
        m_bGoldChangeSent = false;
        ConfigData::GetInstance()->ChangeGoldFailed(m_eSentGoldType);
    }
    box(kNoResponse);
    engine::Log::info("response failed");
    engine::Log::info("error buffer: %s", response.errorText().c_str());
}

void MsgReqRes::Dispatch(const std::string& tag, const Json::Value& reply) {
    using Handler = void (*)(MsgReqRes&, const Json::Value&);
    struct Route {
        const char* tag;
        Handler handler;
    };
    // In the order the tags are compared.
    static const Route kRoutes[] = {
        {"Register",
         [](MsgReqRes& self, const Json::Value& r) {
             auto* target = dynamic_cast<RegisterReplyTarget*>(self.m_pTargetNode.get());
             const Json::Value& info = jsonread::Object(r, "info");
             const uint32_t uid = jsonread::UInt(info, "uid");
             // A success without a usable uid would register an account nobody can use.
             if (succeeded(r) && uid != 0) {
                 if (target) target->RegisterSuccess(uid, jsonread::UInt(info, "gold"));
                 return;
             }
             const std::string text = jsonread::Text(r, "info");
             engine::Log::info("%s", text.c_str());
             if (target) target->RegisterFaild(text);
         }},
        {"WarSelect",
         [](MsgReqRes& self, const Json::Value& r) {
             if (!succeeded(r)) {
                 engine::Log::info("%s", jsonread::Text(r, "info").c_str());
                 return;
             }
             if (auto* target = dynamic_cast<WarSelectReplyTarget*>(self.m_pTargetNode.get())) target->BattleSuccess();
         }},
        {"SendHonor", [](MsgReqRes&, const Json::Value& r) { engine::Log::info("%s", jsonread::Text(r, "info").c_str()); }},
        {"GetRank", [](MsgReqRes& self, const Json::Value& r) { self.OnRankReply(r); }},
        {"GetTime", [](MsgReqRes& self, const Json::Value& r) { self.OnTimeReply(r); }},
        {"ChangeGold", [](MsgReqRes& self, const Json::Value& r) { self.OnChangeGoldReply(r); }},
        {"startGame", [](MsgReqRes& self, const Json::Value& r) { self.OnStartGameReply(r); }},
        {"PayFirst", [](MsgReqRes&, const Json::Value& r) { post("PayFirst", jsonread::Int(r, "status")); }},
        {"GetServerTime_firstPay",
         [](MsgReqRes&, const Json::Value& r) { post("GetServerTime_firstPay", jsonread::Int(r, "time")); }},
        {"PayFirst_getPrize",
         [](MsgReqRes&, const Json::Value& r) {
             if (!succeeded(r)) {
                 engine::Log::info("%s", jsonread::Text(r, "info").c_str());
                 postFirstPayFailed(jsonread::Text(r, "info"));
                 return;
             }
             engine::NotificationCenter::getInstance().postNotification(
                 "PayFirst_getPrize", engine::String::create(jsonread::Text(r, "token")));
         }},
        {"GetTimeModel_serverTime",
         [](MsgReqRes&, const Json::Value& r) { post("GetTimeModel_serverTime", jsonread::Int(r, "time")); }},
        {"InviteAwards_ServerTime", [](MsgReqRes&, const Json::Value& r) { post("timeUpdate", jsonread::Int(r, "time")); }},
        {"Invite",
         [](MsgReqRes&, const Json::Value& r) {
             engine::Log::info("%s", jsonread::Text(r, "info").c_str());
             post("InvitedRes", jsonread::Int(r, "status"));
         }},
        {"CheckRate",
         [](MsgReqRes&, const Json::Value& r) {
             post("CheckRateRes", jsonread::Int(r, "invite"));
             post("SomeOneInvited", jsonread::Int(r, "invited"));
         }},
        {"CheckRate_ServerTime", [](MsgReqRes&, const Json::Value& r) { post("CheckRate", jsonread::Int(r, "time")); }},
        {"getAwards_ServerTime", [](MsgReqRes&, const Json::Value& r) { post("GetAwards", jsonread::Int(r, "time")); }},
        {"getAwards", [](MsgReqRes&, const Json::Value& r) { post("GetAwardsRes", jsonread::Int(r, "status")); }},
        {"GetTime_SendOrder", [](MsgReqRes&, const Json::Value& r) { post("GetTime_SendOrder", jsonread::Int(r, "time")); }},
        {"Tencent/createOrder",
         [](MsgReqRes&, const Json::Value& r) {
             const int status = jsonread::Int(r, "status");
             if (status == 0) {
                 engine::Log::info("Tencent/createOrde失败");
                 box(jsonread::Text(r, "info"));
                 StorePayModel::GetInstance()->receiveOrderToken("", "-1");
             } else if (status == 1) {
                 StorePayModel::GetInstance()->receiveOrderToken(jsonread::Text(r, "token_id"),
                                                                 jsonread::Text(r, "url_params"));
             }
         }},
        {"GetTime_payAddGOld", [](MsgReqRes&, const Json::Value& r) { post("GetTime_payAddGOld", jsonread::Int(r, "time")); }},
        {"Tencent/addGold",
         [](MsgReqRes&, const Json::Value& r) {
             const int status = jsonread::Int(r, "status");
             if (status == 0) engine::Log::info("%s", jsonread::Text(r, "info").c_str());
             if (status == 1)
                 StorePayModel::GetInstance()->receivePayAddSold(jsonread::Text(r, "gold"), jsonread::Text(r, "token"));
         }},
        {"reqServerTIme_sign",
         [](MsgReqRes& self, const Json::Value& r) { call(self.m_hooks.signServerTime, jsonread::Int(r, "time")); }},
        {"Sign/signRecord",
         [](MsgReqRes& self, const Json::Value& r) {
             if (succeededOrBox(r)) call(self.m_hooks.signRecord, r);
         }},
        {"Sign/sign/",
         [](MsgReqRes& self, const Json::Value& r) {
             if (succeededOrBox(r)) call(self.m_hooks.signToday, r);
         }},
        {"Sign/patch/",
         [](MsgReqRes& self, const Json::Value& r) {
             if (succeededOrBox(r)) call(self.m_hooks.signPatch, r);
         }},
        {"Sign/receive/",
         [](MsgReqRes& self, const Json::Value& r) {
             if (succeededOrBox(r)) call(self.m_hooks.signPrize);
         }},
        {"reqServerTIme_dial",
         [](MsgReqRes& self, const Json::Value& r) { call(self.m_hooks.dialServerTime, jsonread::Int(r, "time")); }},
        {"Round/winList/",
         [](MsgReqRes& self, const Json::Value& r) {
             if (succeededOrBox(r)) call(self.m_hooks.dialPlayerList, r);
         }},
        {"Round/checkPrize/",
         [](MsgReqRes& self, const Json::Value& r) {
             if (succeededOrBox(r)) call(self.m_hooks.dialSelfPrizeInfo, r);
         }},
        {"Round/postInfo/",
         [](MsgReqRes& self, const Json::Value& r) {
             if (succeededOrBox(r)) call(self.m_hooks.dialPostInfo);
         }},
        {"Round/round/",
         [](MsgReqRes& self, const Json::Value& r) {
             succeededOrBox(r);
             call(self.m_hooks.dialPrize, r);
         }},
        {"Round/chance/",
         [](MsgReqRes& self, const Json::Value& r) {
             if (succeededOrBox(r)) call(self.m_hooks.dialChance, jsonread::Int(r, "info"));
         }},
        {"dial_chance",
         [](MsgReqRes&, const Json::Value& r) {
             const int status = jsonread::Int(r, "status");
             if (status == 0) engine::Log::info("%s", jsonread::Text(r, "info").c_str());
             GameTimeModel::GetInstance()->onReqeustAddChance(status);
         }},
    };
    for (const Route& route : kRoutes) {
        if (tag == route.tag) {
            route.handler(*this, reply);
            return;
        }
    }
}

void MsgReqRes::OnTimeReply(const Json::Value& reply) {
    m_iServerTime = jsonread::Int(reply, "time");
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.postNotification("SendRankReq");
    centre.postNotification("SendChangeGold");
    centre.postNotification("SendGameInfo");
    if (m_eTimeType == REQ_TIME_SHARE) {
        call(m_hooks.shareWeiBoTime, m_iServerTime);
        m_eTimeType = REQ_TIME_NORMAL;
    }
    engine::Log::info("(GetTime)");
}

void MsgReqRes::OnRankReply(const Json::Value& reply) {
    if (!succeeded(reply)) {
        engine::Log::info("%s", jsonread::Text(reply, "info").c_str());
        return;
    }
    const Json::Value& info = jsonread::Object(reply, "info");
    std::map<int, RankInfo>& ranks = ConfigData::GetInstance()->GetRankMap();
    ranks.clear();
    for (const std::string& position : info.getMemberNames()) {
        const Json::Value& line = info[position];
        RankInfo entry;
        entry.uid = jsonread::UInt(line, "uid");
        entry.nickname = cut(jsonread::Text(line, "nickname"), RankInfo::kNicknameBytes);
        std::string score = cut(jsonread::Text(line, "endlessScore"), RankInfo::kScoreBytes);
        entry.endlessScore = score.empty() ? std::string(1, '0') : std::move(score);
        ranks[std::atoi(position.c_str())] = entry;
    }
    call(m_hooks.rankCallBack);
}

void MsgReqRes::OnStartGameReply(const Json::Value& reply) {
    if (!succeeded(reply)) return;
    // A reply whose gold is not a number says nothing about the gold: it is not taken as 0.
    if (!jsonread::IsNumber(reply, "gold")) return;
    const int serverGold = jsonread::Int(reply, "gold");
    ConfigData* profile = ConfigData::GetInstance();
    if (static_cast<int64_t>(serverGold) != static_cast<int64_t>(profile->getGold())) {
        profile->UpdateServerMoney(serverGold);
    } else if (GameConfig::CURRENT_APP_CHANLE == GameConfig::APP_CHANLE_TENCENT ||
               GameConfig::CURRENT_APP_CHANLE == GameConfig::APP_CHANLE_Baidu) {
        engine::NotificationCenter::getInstance().postNotification("RepeatUpdateServerGold");
    }
}

void MsgReqRes::OnChangeGoldReply(const Json::Value& reply) {
    ConfigData* profile = ConfigData::GetInstance();
    if (!succeeded(reply)) {
        if (!jsonread::HasText(reply, "info")) {
            box("未知错误!");
        } else {
            engine::Log::info("%s", jsonread::Text(reply, "info").c_str());
            box(jsonread::Text(reply, "info"));
        }
        m_bGoldChangeSent = false;
        profile->ChangeGoldFailed(m_eSentGoldType);
        return;
    }
    const std::string info = jsonread::Text(reply, "info");
    const std::string mac = jsonread::Text(reply, "mac");
    const int type = jsonread::Int(reply, "type");
    const uint32_t money = jsonread::UInt(reply, "money");
    const int time = jsonread::Int(reply, "time");
    const std::string expected = StringTool::MakeMD5TokenStr_Server(
        tools::formatText("%d%s%s%d%d%d", 1, info.c_str(), mac.c_str(), type, static_cast<int>(money), time));
    // The proof must be the server's and answer the change this client signed last: an old
    // reply played again (another time or device) applies nothing.
    const bool bound = m_bGoldChangeSent && time == m_iSignedTime && mac == m_strSignedMac;
    if (!bound || !StringTool::TokenEquals(expected, jsonread::Text(reply, "token"))) {
        engine::Log::info("%s", info.c_str());
        if (m_bGoldChangeSent) profile->ChangeGoldFailed(m_eSentGoldType);
        m_bGoldChangeSent = false;
        return;
    }
    m_bGoldChangeSent = false;
    engine::Log::info("成功");
    if (GameConfig::Debug) {
        if (const char* order = GameModel::GetInstance()->getCrtPayOrderID()) {
            TDCCVirtualCurrency::onChargeSuccess(order);
            engine::Log::info("%s", order);
            GameModel::GetInstance()->setCrtPayOrderIDNull();
        }
    }
    ApplyConfirmedGold(money);
    engine::Log::info("%s", info.c_str());
}

void MsgReqRes::ApplyConfirmedGold(uint32_t money) {
    ConfigData* profile = ConfigData::GetInstance();
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    switch (m_eSentGoldType) {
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
        TDCCItem::onPurchase(m_eSentGoldType == BUY_CHARGING_BOX ? "无尽补给箱" : "占天守补给箱", m_iSentAmount, 5.0);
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
    if (m_eSentGoldType == PAY_GOLD && profile->getBuyGoldForRevive()) {
        // The revive's own gold change then sets the gold.
        profile->setBuyGoldForRevive(false);
        centre.postNotification("onBuyGoldSuccess");
        return;
    }
    profile->ChangeGoldACK(static_cast<int>(money), m_eSentGoldType);
    if (m_eSentGoldType == BUY_SILVER) {
        const int price = GameModel::GetInstance()->getExchangeNum(EXCHANGE_SILVER_FOR_GOLD, m_iSentAmount);
        if (price > 0) TDCCItem::onPurchase(tools::formatText("%d银元", m_iSentAmount).c_str(), 1, price);
    }
}
