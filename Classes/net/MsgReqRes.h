// The one gateway between the game and the game server. Every request leaves through
// MsgRequest (an HTTP POST through the engine's client) and every reply comes back to the one
// dispatcher MsgResponse, routed by the request's tag. The gold change, the profile upload and
// the endless ranking are signed with a fresh server time: each registers for its notification
// and asks for the time, and one "GetTime" reply fires every one then pending.
#pragma once

#include "engine/HttpClient.h"
#include "engine/HttpResponse.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "net/ReplyHooks.h"

#include <json/value.h>

#include <cstdint>
#include <string>

// Why the gold changes (the "ps" of the request, and what its confirmed reply does).
enum ChangeGoldType {
    BUY_SILVER = 1,
    PAY_GOLD = 2,
    WAR_AWARD = 3,
    BUY_CHARGING_BOX = 4,
    BUY_SUPPLY_CRATE = 5,
    BUY_THIRD_SKILL_SLOT = 6,
    REVIVE_GOLD = 7,
    DIAL_PRIZE_GOLD = 8,
};

// Purpose of the shared server-time request.
enum ReqTimeType { REQ_TIME_NORMAL = 1, REQ_TIME_SHARE = 2 };

class MsgReqRes : public engine::Ref {
public:
    static MsgReqRes* GetInstance();

    // POSTs `body` (form text, sent as given) to the rewritten `url`; `target` is the node the
    // reply is handed to, held weakly: a node that is gone gets nothing.
    void MsgRequest(const char* tag, const char* url, const char* body, engine::Node* target);
    // "base?Mod/act/" -> "base?m=Mod&a=act"; a URL without "?" or path is left as it is.
    static void RedefineURL(std::string& url);

    void SendReqTime(ReqTimeType type);
    void ReqChangeGold(int change, ChangeGoldType goldType, int value, int amount);
    void ReqGameInfo();
    void ReqRank(engine::Node* node);
    void SendChangeGold();
    void SendGameInfo();
    void SendRankReq();
    void SendHonor();

    const std::string& GetKey() const { return m_pszKey; }
    const std::string& GetServerKey() const { return m_pszServerKey; }
    void SetMsgKey(const std::string& key) { m_pszKey = key; }
    const std::string& GetUrlHead() const { return m_strUrlHead; }
    // The game server's base URL (ends in "game.php?"); the settings' value until a host sets another.
    void SetUrlHead(const std::string& url) { m_strUrlHead = url; }

    void MsgResponse(engine::HttpClient* client, engine::HttpResponse* response);

    // Where replies for the screens and models of other subsystems go.
    ReplyHooks& Hooks() { return m_hooks; }

    // The pending gold change and the last server time.
    int GetChangeGold() const { return m_iChangeGold; }
    ChangeGoldType GetGoldType() const { return m_eGoldType; }
    int GetAmount() const { return m_iAmount; }
    int GetServerTime() const { return m_iServerTime; }
    ReqTimeType GetTimeType() const { return m_eTimeType; }
    engine::Node* GetTargetNode() const { return m_pTargetNode.get(); }

    // Seconds a whole transfer may take; 0 keeps the engine client's default.
    void SetTransferTimeout(double seconds) { m_fTransferTimeout = seconds; }

    // The "ps" of a gold change of the kind.
    static std::string GoldChangePurpose(ChangeGoldType goldType, int value, int amount);

private:
    MsgReqRes();

    void OnTransferFailed(const std::string& tag, const engine::HttpResponse& response);
    void OnChangeGoldReply(const Json::Value& reply);
    void ApplyConfirmedGold(uint32_t money);
    void OnRankReply(const Json::Value& reply);
    void OnStartGameReply(const Json::Value& reply);
    void OnTimeReply(const Json::Value& reply);
    void Dispatch(const std::string& tag, const Json::Value& reply);

    std::string m_pszKey;
    std::string m_pszServerKey;
    engine::WeakRef<engine::Node> m_pTargetNode;
    int m_iChangeGold = 0;
    int m_iValue = 0;
    int m_iAmount = 0;
    int m_iServerTime = 0;
    ChangeGoldType m_eGoldType = BUY_SILVER;
    ReqTimeType m_eTimeType = REQ_TIME_NORMAL;
    std::string m_strUrlHead;

    // What the last "ChangeGold" request signed: its reply must carry the same time and device id.
    int m_iSignedTime = 0;
    std::string m_strSignedMac;
    bool m_bGoldChangeSent = false;
    // A gold change or ranking waits for the time reply (a failed time request gives them up).
    bool m_bPendingGold = false;
    bool m_bPendingRank = false;
    double m_fTransferTimeout = 0;
    ReplyHooks m_hooks;
};
