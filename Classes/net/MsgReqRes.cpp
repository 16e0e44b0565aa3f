/*
 * Builds and sends the game's POST requests and keeps the state their replies are read with. Send
 * rewrites the address, logs it with a masked body and hands the request to the engine's client;
 * MsgRequest goes through it with one shared target node and MsgResponse as the callback. The
 * profile upload and the ranking fill a ServerRequestSetup instead, whose body function is given
 * the server's time, and their replies enter Dispatch directly. The target and the purpose of a
 * time request are shared members, so both are set before the request leaves.
 */
#include "net/MsgReqRes.h"

#include "app/GameSettings.h"
#include "engine/HttpRequest.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "net/DeviceInfoDelegate.h"
#include "net/PendingPayments.h"
#include "net/ServerRequest.h"
#include "net/StringTool.h"
#include "tools/FormatString.h"
#include "view/widget/KRMessageBox.h"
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
        // Steps past the delimiter; after the last piece this is beyond the size, which ends the
        // loop. "a&&b" with '&' gives "a" and "b", because the second '&' is found at start itself
        // and adds nothing.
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
        // Without a '=' the find gives npos and the whole piece is the key. Keys are compared
        // whole, so "token_id" needs its own entry beside "token".
        const std::string key = pair.substr(0, pair.find('='));
        bool hidden = false;
        for (const char* name : kHidden) hidden = hidden || key == name;
        if (!out.empty()) out += '&';
        out += hidden ? key + "=***" : pair;
    }
    return out;
}

// Writes id:level pairs joined by '#': entries (3, 1) and (5, 2) give "3:1#5:2". An empty vector
// gives an empty text.
std::string upgradeList(const std::vector<SBaseInfo>& entries) {
    std::string list;
    for (const SBaseInfo& entry : entries) {
        if (!list.empty()) list += '#';
        list += tools::formatText("%d:%d", entry.id, entry.level);
    }
    return list;
}

// The profile upload, signed with the server's time.
std::string gameInfoBody(int serverTime) {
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
    // The token is made from the same locals that fill the body below, so the signed and the sent
    // figures cannot differ. Field order is part of the signature: a field added, moved or
    // formatted differently here changes the token.
    const std::string token = StringTool::MakeMD5TokenStr(
        tools::formatText("%u%s%s%s%s%d%d%d%d%d", uid, hero.c_str(), barrack.c_str(), skill.c_str(),
                            fortification.c_str(), honor, warOpen, levelRush, endless, serverTime));
    return tools::formatText(
        "uid=%u&mac=%s&hero=%s&barrack=%s&skill=%s&fortification=%s&honor=%d&waropen=%d&levelrush=%d&endlessScore=%d&"
        "time=%d&token=%s",
        uid, StringTool::UrlEncode(mac).c_str(), hero.c_str(), barrack.c_str(), skill.c_str(), fortification.c_str(),
        honor, warOpen, levelRush, endless, serverTime, token.c_str());
}

// The endless ranking's first ten, signed with the server's time.
std::string rankBody(int serverTime) {
    const uint32_t uid = ConfigData::GetInstance()->getUID();
    const auto best = static_cast<uint32_t>(ConfigData::GetInstance()->getEndlessBestScore());
    // The "110" is the body's start=1 and end=10 run together, so a change of the range has to be
    // made in both texts. Uid 7, best 500 and time 1000 sign "7endlessScore5001101000".
    const std::string token =
        StringTool::MakeMD5TokenStr(tools::formatText("%uendlessScore%u110%d", uid, best, serverTime));
    return tools::formatText("uid=%u&rank=endlessScore&value=%u&start=1&end=10&time=%d&token=%s", uid, best,
                             serverTime, token.c_str());
}

}  // namespace

MsgReqRes* MsgReqRes::GetInstance() {
    static MsgReqRes* s_instance = new MsgReqRes();
    return s_instance;
}

MsgReqRes::MsgReqRes() { StartAfresh(); }

void MsgReqRes::StartAfresh() {
    m_pszKey = GameSettings::get(Setting::ClientSalt);
    m_pszServerKey = GameSettings::get(Setting::ServerSalt);
    m_pTargetNode.reset();
    m_iChangeGold = m_iValue = m_iAmount = 0;
    // With the last signed time at 0, the next gold change is signed with the server's own second
    // instead of one counted on from an earlier change.
    m_iServerTime = m_iLastSignedTime = 0;
    m_eGoldType = BUY_SILVER;
    m_eTimeType = REQ_TIME_NORMAL;
    m_strUrlHead = GameSettings::get(Setting::GameServerBaseUrl);
    m_fTransferTimeout = 0;
}

void MsgReqRes::RedefineURL(std::string& url) {
    engine::Log::info("RedefineURL begin:%s", url.c_str());
    const std::vector<std::string> pieces = tokens(url, '?');
    // Nothing to rewrite without both a base and a path: "game.php?" alone yields one piece and
    // stays as it is.
    if (pieces.size() < 2) return;
    const std::vector<std::string> segments = tokens(pieces[1], '/');
    std::string rewritten = pieces[0] + "?";
    // Only the first two segments count, later ones are dropped. The rewrite must run once per
    // address: "m=Rank&a=GetRank" has no '/' and would come back as "m=m=Rank&a=GetRank".
    if (segments.size() >= 2) {
        rewritten += "m=" + segments[0] + "&a=" + segments[1];
    } else if (segments.size() == 1) {
        rewritten += "m=" + segments[0];
    }
    url = rewritten;
    engine::Log::info("RedefineURL end:%s", url.c_str());
}

void MsgReqRes::MsgRequest(const char* tag, const char* url, const char* body, engine::Node* target) {
    // There is one target for all requests sent this way: a newer request replaces it, and a null
    // target clears it.
    m_pTargetNode.reset(target);
    Send(tag, url, body, 0, [](engine::HttpClient* client, engine::HttpResponse* response) {
        MsgReqRes::GetInstance()->MsgResponse(client, response);
    });
}

engine::HttpRequest* MsgReqRes::Send(const std::string& tag, const std::string& url, const std::string& body,
                                     double transferTimeout, engine::HttpRequest::Callback callback) {
    // Rewritten in a copy, so the caller's address keeps its path form and can be sent again.
    std::string address = url;
    RedefineURL(address);
    engine::Log::info("send to server url:'%s',data:'%s'", address.c_str(), redacted(body).c_str());
    engine::HttpRequest* request = engine::HttpRequest::create();
    request->setMethod(engine::HttpMethod::Post);
    request->setTag(tag);
    request->setUrl(address);
    request->setBody(body);
    double limit = transferTimeout;
    // The shorter of the two positive limits wins: 10 from the request and 5 shared give 5, 3 and
    // 5 give 3, 0 and 5 give 5. When both are 0 no limit is set on the request.
    if (m_fTransferTimeout > 0 && (limit <= 0 || m_fTransferTimeout < limit)) limit = m_fTransferTimeout;
    if (limit > 0) request->setTransferTimeout(limit);
    request->setResponseCallback(nullptr, std::move(callback));
    engine::HttpClient::getInstance().send(request);
    return request;
}

void MsgReqRes::SendReqTime(ReqTimeType type) {
    // OnTimeReply reads the purpose from this member, not from the reply, so the latest call
    // decides what the next time reply does.
    m_eTimeType = type;
    MsgRequest("GetTime", (m_strUrlHead + "Base/getTimeStamp/").c_str(), "", nullptr);
}

void MsgReqRes::ReqGameInfo() {
    // Sent first, so the upload's answer already holds their gold.
    PendingPayments::sendAll();
    UploadGameInfo();
}

// Also called by OnChangeGoldLost, to take the server's gold after a change that was sent but not
// confirmed.
void MsgReqRes::UploadGameInfo() {
    ServerRequestSetup setup;
    setup.tag = "startGame";
    setup.path = "User/startGame/";
    setup.needsServerTime = true;
    setup.body = gameInfoBody;
    // The upload may fail without a word: the next town entry sends it again.
    setup.onReply = [](const Json::Value& reply) { GetInstance()->Dispatch("startGame", reply); };
    ServerRequest::send(std::move(setup));
}

// The node is not used: OnRankReply fills the profile's rank map and then calls the rankCallBack
// hook.
void MsgReqRes::ReqRank(engine::Node* /*node*/) {
    ServerRequestSetup setup;
    setup.tag = "GetRank";
    setup.path = "Rank/GetRank/";
    setup.needsServerTime = true;
    setup.body = rankBody;
    setup.onReply = [](const Json::Value& reply) { GetInstance()->Dispatch("GetRank", reply); };
    setup.onFailure = [](const ServerRequestFailure& failure) {
        // Only a failed transfer shows the box; a failure of another cause ends without a message.
        if (failure.cause == ServerRequestFailure::Cause::Transfer) KRMessageBox::showMsgBox(1, kNoResponse);
    };
    ServerRequest::send(std::move(setup));
}

void MsgReqRes::SendHonor() {
    const uint32_t uid = ConfigData::GetInstance()->getUID();
    // The honour field carries the best endless score, as the server expects.
    const auto best = static_cast<uint32_t>(ConfigData::GetInstance()->getEndlessBestScore());
    // No server time is signed here, so the request can leave at once through MsgRequest instead
    // of a ServerRequest.
    const std::string token = StringTool::MakeMD5TokenStr(tools::formatText("%u%u", uid, best));
    const std::string body = tools::formatText("uid=%u&honour=%u&token=%s", uid, best, token.c_str());
    MsgRequest("SendHonor", (m_strUrlHead + "Honour/AlterSampleData/").c_str(), body.c_str(), nullptr);
}
