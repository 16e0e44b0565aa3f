#include "net/MsgReqRes.h"

#include "app/GameSettings.h"
#include "engine/HttpRequest.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "net/DeviceInfoDelegate.h"
#include "net/StringTool.h"
#include "tools/FormatString.h"
#include "vo/ConfigData.h"

#include <cstring>
#include <vector>

namespace {

// Splits at every delimiter; runs of it count as one and empty pieces are dropped.
std::vector<std::string> tokens(const std::string& text, char delimiter) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find(delimiter, start);
        const std::size_t stop = end == std::string::npos ? text.size() : end;
        if (stop > start) pieces.push_back(text.substr(start, stop - start));
        start = stop + 1;
    }
    return pieces;
}

// The body as a log line may show it: tokens and personal or host-given values are masked.
std::string redacted(const std::string& body) {
    static const char* const kHidden[] = {"token", "nickname", "mac", "addr", "name", "phone", "post",
                                          "openid", "param", "token_id"};
    std::string out;
    for (const std::string& pair : tokens(body, '&')) {
        const std::string key = pair.substr(0, pair.find('='));
        bool hidden = false;
        for (const char* name : kHidden) hidden = hidden || key == name;
        if (!out.empty()) out += '&';
        out += hidden ? key + "=***" : pair;
    }
    return out;
}

std::string upgradeList(const std::vector<SBaseInfo>& entries) {
    std::string list;
    for (const SBaseInfo& entry : entries) {
        if (!list.empty()) list += '#';
        list += tools::formatText("%d:%d", entry.id, entry.level);
    }
    return list;
}

}  // namespace

MsgReqRes* MsgReqRes::GetInstance() {
    static MsgReqRes* s_instance = new MsgReqRes();
    return s_instance;
}

MsgReqRes::MsgReqRes()
    : m_pszKey(GameSettings::get(Setting::ClientSalt)),
      m_pszServerKey(GameSettings::get(Setting::ServerSalt)),
      m_strUrlHead(GameSettings::get(Setting::GameServerBaseUrl)) {}

void MsgReqRes::RedefineURL(std::string& url) {
    engine::Log::info("RedefineURL begin:%s", url.c_str());
    const std::vector<std::string> pieces = tokens(url, '?');
    if (pieces.size() < 2) return;
    const std::vector<std::string> segments = tokens(pieces[1], '/');
    std::string rewritten = pieces[0] + "?";
    if (segments.size() >= 2) {
        rewritten += "m=" + segments[0] + "&a=" + segments[1];
    } else if (segments.size() == 1) {
        rewritten += "m=" + segments[0];
    }
    url = rewritten;
    engine::Log::info("RedefineURL end:%s", url.c_str());
}

void MsgReqRes::MsgRequest(const char* tag, const char* url, const char* body, engine::Node* target) {
    std::string address = url;
    RedefineURL(address);
    engine::Log::info("send to server url:'%s',data:'%s'", address.c_str(), redacted(body).c_str());
    engine::HttpRequest* request = engine::HttpRequest::create();
    request->setMethod(engine::HttpMethod::Post);
    request->setTag(tag);
    request->setUrl(address);
    request->setBody(std::string_view(body, std::strlen(body)));
    if (m_fTransferTimeout > 0) request->setTransferTimeout(m_fTransferTimeout);
    request->setResponseCallback(nullptr, [](engine::HttpClient* client, engine::HttpResponse* response) {
        MsgReqRes::GetInstance()->MsgResponse(client, response);
    });
    m_pTargetNode.reset(target);
    engine::HttpClient::getInstance().send(request);
}

void MsgReqRes::SendReqTime(ReqTimeType type) {
    m_eTimeType = type;
    MsgRequest("GetTime", (m_strUrlHead + "Base/getTimeStamp/").c_str(), "", nullptr);
}

void MsgReqRes::ReqChangeGold(int change, ChangeGoldType goldType, int value, int amount) {
    engine::NotificationCenter::getInstance().addObserver(this, [this](engine::Ref*) { SendChangeGold(); },
                                                          "SendChangeGold");
    m_iChangeGold = change;
    m_eGoldType = goldType;
    m_iValue = value;
    m_iAmount = amount;
    m_bPendingGold = true;
    SendReqTime(REQ_TIME_NORMAL);
}

void MsgReqRes::ReqGameInfo() {
    engine::NotificationCenter::getInstance().addObserver(this, [this](engine::Ref*) { SendGameInfo(); },
                                                          "SendGameInfo");
    SendReqTime(REQ_TIME_NORMAL);
}

void MsgReqRes::ReqRank(engine::Node* /*node*/) {
    engine::NotificationCenter::getInstance().addObserver(this, [this](engine::Ref*) { SendRankReq(); },
                                                          "SendRankReq");
    m_bPendingRank = true;
    SendReqTime(REQ_TIME_NORMAL);
}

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

void MsgReqRes::SendChangeGold() {
    engine::NotificationCenter::getInstance().removeObserver(this, "SendChangeGold");
    m_bPendingGold = false;
    m_pTargetNode.reset();
    // The server gives "type" no meaning of its own: it is always 1.
    constexpr int kType = 1;
    const uint32_t uid = ConfigData::GetInstance()->getUID();
    const std::string mac = DeviceInfoDelegate::GetMacAddress();
    const std::string ps = GoldChangePurpose(m_eGoldType, m_iValue, m_iAmount);
    const std::string token = StringTool::MakeMD5TokenStr(
        tools::formatText("%u%d%d%s%s%d", uid, kType, m_iChangeGold, mac.c_str(), ps.c_str(), m_iServerTime));
    const std::string body =
        tools::formatText("uid=%u&type=%d&change=%d&mac=%s&ps=%s&time=%d&token=%s", uid, kType, m_iChangeGold,
                            StringTool::UrlEncode(mac).c_str(), ps.c_str(), m_iServerTime, token.c_str());
    m_iSignedTime = m_iServerTime;
    m_strSignedMac = mac;
    m_bGoldChangeSent = true;
    MsgRequest("ChangeGold", (m_strUrlHead + "Money/index/").c_str(), body.c_str(), nullptr);
}

void MsgReqRes::SendGameInfo() {
    engine::NotificationCenter::getInstance().removeObserver(this, "SendGameInfo");
    ConfigData* profile = ConfigData::GetInstance();
    const uint32_t uid = profile->getUID();
    const std::string mac = DeviceInfoDelegate::GetMacAddress();
    const std::string hero = upgradeList(profile->GetCurHeroInfoVec());
    const std::string barrack = upgradeList(profile->GetCurBarrackInfoVec());
    const std::string skill = upgradeList(profile->GetCurSkillInfoVec());
    const std::string fortification = upgradeList(profile->GetCurFortifacationInfoVec());
    const int honor = static_cast<int>(profile->getHonor());
    const int warOpen = profile->GetCurChapterOpen();
    const int levelRush = profile->getLevelRushID();
    const int endless = profile->getEndlessScore();
    const std::string token = StringTool::MakeMD5TokenStr(
        tools::formatText("%u%s%s%s%s%d%d%d%d%d", uid, hero.c_str(), barrack.c_str(), skill.c_str(),
                            fortification.c_str(), honor, warOpen, levelRush, endless, m_iServerTime));
    const std::string body = tools::formatText(
        "uid=%u&mac=%s&hero=%s&barrack=%s&skill=%s&fortification=%s&honor=%d&waropen=%d&levelrush=%d&endlessScore=%d&"
        "time=%d&token=%s",
        uid, StringTool::UrlEncode(mac).c_str(), hero.c_str(), barrack.c_str(), skill.c_str(), fortification.c_str(),
        honor, warOpen, levelRush, endless, m_iServerTime, token.c_str());
    MsgRequest("startGame", (m_strUrlHead + "User/startGame/").c_str(), body.c_str(), nullptr);
}

void MsgReqRes::SendRankReq() {
    engine::NotificationCenter::getInstance().removeObserver(this, "SendRankReq");
    m_bPendingRank = false;
    const uint32_t uid = ConfigData::GetInstance()->getUID();
    const auto best = static_cast<uint32_t>(ConfigData::GetInstance()->getEndlessBestScore());
    const std::string token =
        StringTool::MakeMD5TokenStr(tools::formatText("%uendlessScore%u110%d", uid, best, m_iServerTime));
    const std::string body = tools::formatText(
        "uid=%u&rank=endlessScore&value=%u&start=1&end=10&time=%d&token=%s", uid, best, m_iServerTime, token.c_str());
    MsgRequest("GetRank", (m_strUrlHead + "Rank/GetRank/").c_str(), body.c_str(), nullptr);
}

void MsgReqRes::SendHonor() {
    const uint32_t uid = ConfigData::GetInstance()->getUID();
    // The honour field carries the best endless score, as the server expects.
    const auto best = static_cast<uint32_t>(ConfigData::GetInstance()->getEndlessBestScore());
    const std::string token = StringTool::MakeMD5TokenStr(tools::formatText("%u%u", uid, best));
    const std::string body = tools::formatText("uid=%u&honour=%u&token=%s", uid, best, token.c_str());
    MsgRequest("SendHonor", (m_strUrlHead + "Honour/AlterSampleData/").c_str(), body.c_str(), nullptr);
}
