// The one gateway between the game and the game server. Every request leaves through Send (an
// HTTP POST through the engine's client); those sent with MsgRequest come back to the one
// dispatcher MsgResponse, routed by the request's tag. The gold change, the profile upload and
// the endless ranking are signed with a fresh server time: each is a ServerRequest of its own,
// which asks for the time, signs and sends, and takes only its own reply.
#pragma once

#include "engine/HttpClient.h"
#include "engine/HttpRequest.h"
#include "engine/HttpResponse.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "net/ReplyHooks.h"

#include <json/value.h>

#include <cstdint>
#include <functional>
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

// What the asker of one gold change hears of its end, beside the change's own effects (the
// profile, the notifications). Called only while the owner lives (null: always).
struct GoldChangeWatch {
    engine::Ref* owner = nullptr;
    std::function<void()> onConfirmed;
    // Refused, lost or never sent: whatever the asker holds pending for it is released.
    std::function<void()> onFailed;
    // Besides onFailed, when the server answered with a refusal (so it applied nothing).
    std::function<void()> onRefused;
    // The server time the change is signed with, as soon as it is signed (before it leaves).
    std::function<void(int signedTime)> onSigned;
};

class MsgReqRes : public engine::Ref {
public:
    // The box of a request that got no answer.
    static constexpr const char* kNoResponse = "服务器还没有响应,请连接网络并稍后再试";

    static MsgReqRes* GetInstance();
    // Back to the link of the launch: the settings' address and keys, no target, no last gold
    // change, server time or signing time. The hooks stay with the models that set them.
    void StartAfresh();

    // POSTs `body` (form text, sent as given) to the rewritten `url`; `target` is the node the
    // reply is handed to, held weakly: a node that is gone gets nothing.
    void MsgRequest(const char* tag, const char* url, const char* body, engine::Node* target);
    // POSTs `body` to the rewritten `url` with a callback of its own (no dispatcher, no target);
    // the request is held by the client until its reply is delivered or it is cancelled.
    engine::HttpRequest* Send(const std::string& tag, const std::string& url, const std::string& body,
                              double transferTimeout, engine::HttpRequest::Callback callback);
    // A reply's JSON; false when the transfer failed or the text is not JSON.
    static bool ReadReply(const engine::HttpResponse& response, Json::Value& reply);
    // What a registration's reply tells its sender.
    static void AnswerRegistration(const Json::Value& reply, RegisterReplyTarget& target);
    // "base?Mod/act/" -> "base?m=Mod&a=act"; a URL without "?" or path is left as it is.
    static void RedefineURL(std::string& url);

    void SendReqTime(ReqTimeType type);
    // Every change is a request of its own: several may be in flight, none replaces another.
    void ReqChangeGold(int change, ChangeGoldType goldType, int value, int amount, GoldChangeWatch watch = {});
    // A payment's gold (PAY_GOLD): signed with `signedTime` when it was signed before (the very
    // same request again), else with a fresh server time.
    void ReqPaymentGold(int gold, int signedTime, GoldChangeWatch watch);
    // Sends the payments still waiting for the server, then uploads the profile and takes the
    // server's gold.
    void ReqGameInfo();
    void ReqRank(engine::Node* node);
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

    // The gold change asked for last and the last server time.
    int GetChangeGold() const { return m_iChangeGold; }
    ChangeGoldType GetGoldType() const { return m_eGoldType; }
    int GetAmount() const { return m_iAmount; }
    int GetServerTime() const { return m_iServerTime; }
    ReqTimeType GetTimeType() const { return m_eTimeType; }
    engine::Node* GetTargetNode() const { return m_pTargetNode.get(); }

    // Seconds a whole transfer may take; 0 keeps the engine client's default. A request's own
    // shorter limit still holds.
    void SetTransferTimeout(double seconds) { m_fTransferTimeout = seconds; }
    void NoteServerTime(int time) { m_iServerTime = time; }

    // The "ps" of a gold change of the kind.
    static std::string GoldChangePurpose(ChangeGoldType goldType, int value, int amount);

private:
    MsgReqRes();

    struct SignedGoldChange;

    void OnTransferFailed(const std::string& tag, const engine::HttpResponse& response);
    void UploadGameInfo();
    // signedTime 0: signed with a fresh server time.
    void AskGoldChange(int change, ChangeGoldType goldType, int value, int amount, GoldChangeWatch watch,
                       int signedTime);
    std::string GoldChangeBody(SignedGoldChange& change, int serverTime);
    static bool GoldProofHolds(const Json::Value& reply, const SignedGoldChange& change);
    void OnChangeGoldReply(const Json::Value& reply, const SignedGoldChange& change);
    void OnChangeGoldLost(const SignedGoldChange& change, bool requestSent);
    void ApplyConfirmedGold(uint32_t money, const SignedGoldChange& change);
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
    // The last second a gold change was signed with.
    int m_iLastSignedTime = 0;
    ChangeGoldType m_eGoldType = BUY_SILVER;
    ReqTimeType m_eTimeType = REQ_TIME_NORMAL;
    std::string m_strUrlHead;
    double m_fTransferTimeout = 0;
    ReplyHooks m_hooks;
};
