// The reply dispatcher of MsgReqRes and the effects of every reply.
#include "net/MsgReqRes.h"

#include "app/GameConfig.h"
#include "engine/Containers.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "net/JsonRead.h"
#include "tools/FormatString.h"
#include "view/widget/KRMessageBox.h"
#include "vo/ConfigData.h"

#include <json/reader.h>

#include <cstdlib>
#include <memory>

namespace {

// Wraps the number in an engine::Integer, the object that observers of the notification receive.
void post(const char* name, int value) {
    engine::NotificationCenter::getInstance().postNotification(name, engine::Integer::create(value));
}

void box(const std::string& text) { KRMessageBox::showMsgBox(1, text); }

// A missing or unreadable status reads as 0 and so counts as a refusal; the text "1" counts as
// success just like the number.
bool succeeded(const Json::Value& reply) { return jsonread::Int(reply, "status") == 1; }

// Shows "info" unless the reply succeeded; true when it did.
bool succeededOrBox(const Json::Value& reply) {
    if (succeeded(reply)) return true;
    box(jsonread::Text(reply, "info"));
    return false;
}

// The longest prefix of at most `bytes` bytes that does not cut a UTF-8 character.
std::string cut(const std::string& text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    // text[end] is the first byte left out, and it exists because the text is longer than the
    // limit. While it is a continuation byte the cut would split a character, so it moves back:
    // the bytes 61 C3 A9 with a limit of 2 step from A9 to C3 and leave only 61.
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

// Hooks are optional: one that no model has set is skipped. The arguments are still evaluated
// before the check.
template <class Hook, class... Args>
void call(const Hook& hook, Args&&... args) {
    if (hook) hook(std::forward<Args>(args)...);
}

}  // namespace

void MsgReqRes::MsgResponse(engine::HttpClient* /*client*/, engine::HttpResponse* response) {
    if (!response) {
        engine::Log::info("response wrong==========");
        return;
    }
    const std::string tag = response->tag();
    if (!tag.empty()) engine::Log::info("%s completed", tag.c_str());
    engine::Log::info("response code: %ld", response->code());
    // A failed transfer has no reply to route, so the tag alone decides what the player is told.
    if (!response->succeed()) {
        OnTransferFailed(tag, *response);
        return;
    }
    Json::Value reply;
    // An unreadable reply is only logged by ReadReply: no handler runs and no box is shown.
    if (!ReadReply(*response, reply)) return;
    // Kept only to be compared after the dispatch and never followed, so it does not matter if a
    // handler lets the node go.
    engine::Node* const target = m_pTargetNode.get();
    Dispatch(tag, reply);
    // A request sent from inside the handler keeps the target it named.
    if (m_pTargetNode.get() == target) m_pTargetNode.reset();
}

bool MsgReqRes::ReadReply(const engine::HttpResponse& response, Json::Value& reply) {
    // MsgResponse has checked this already; the test serves callers that use a callback of their
    // own and come here directly.
    if (!response.succeed()) return false;
    // The text ends at the first zero byte.
    const std::string_view bytes = response.bodyText();
    // Without a zero byte the find gives npos and the whole body is taken. The copy owns the
    // characters that the parser is given as a range.
    const std::string text(bytes.substr(0, bytes.find('\0')));
    engine::Log::info("reply of %zu bytes", text.size());
    Json::CharReaderBuilder builder;
    std::string errors;
    // newCharReader hands over ownership; the unique_ptr frees the reader also when parse throws.
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    // Stays false when parse throws, so both kinds of failure end in the same log line and result.
    bool parsed = false;
    try {
        parsed = reader->parse(text.data(), text.data() + text.size(), &reply, &errors);
    } catch (const Json::Exception&) {
        // Nested past the reader's depth limit: as unreadable as any other garbage.
    }
    if (!parsed) engine::Log::info("登录返回json解析出错");
    return parsed;
}

void MsgReqRes::OnTransferFailed(const std::string& tag, const engine::HttpResponse& response) {
    // A time asked for alone (the share's) fails without a word.
    if (tag == "GetTime") return;
    box(kNoResponse);
    engine::Log::info("response failed");
    engine::Log::info("error buffer: %s", response.errorText().c_str());
}

// Takes replies from MsgResponse and also from the upload and ranking requests, which pass their
// tag themselves. The reply has been parsed by then, but its status has not been checked: each
// handler does that where it matters.
void MsgReqRes::Dispatch(const std::string& tag, const Json::Value& reply) {
    using Handler = void (*)(MsgReqRes&, const Json::Value&);
    // The handlers capture nothing, so they convert to plain function pointers and the table can
    // be static; the instance arrives as self. As lambdas inside a member function they may use
    // private members.
    struct Route {
        const char* tag;
        Handler handler;
    };
    // In the order the tags are compared.
    static const Route kRoutes[] = {
        {"Register",
         [](MsgReqRes& self, const Json::Value& r) {
             // The cast gives null when the node is gone or does not take registration replies;
             // the reply is then dropped.
             if (auto* target = dynamic_cast<RegisterReplyTarget*>(self.m_pTargetNode.get())) AnswerRegistration(r, *target);
         }},
        {"WarSelect",
         [](MsgReqRes& self, const Json::Value& r) {
             // A refused battle start is only logged; the target hears of successes alone.
             if (!succeeded(r)) {
                 engine::Log::info("%s", jsonread::Text(r, "info").c_str());
                 return;
             }
             if (auto* target = dynamic_cast<WarSelectReplyTarget*>(self.m_pTargetNode.get())) target->BattleSuccess();
         }},
        {"SendHonor", [](MsgReqRes&, const Json::Value& r) { engine::Log::info("%s", jsonread::Text(r, "info").c_str()); }},
        {"GetRank", [](MsgReqRes& self, const Json::Value& r) { self.OnRankReply(r); }},
        {"GetTime", [](MsgReqRes& self, const Json::Value& r) { self.OnTimeReply(r); }},
        {"startGame", [](MsgReqRes& self, const Json::Value& r) { self.OnStartGameReply(r); }},
        {"PayFirst", [](MsgReqRes&, const Json::Value& r) { post("PayFirst", jsonread::Int(r, "status")); }},
        {"GetServerTime_firstPay",
         [](MsgReqRes&, const Json::Value& r) { post("GetServerTime_firstPay", jsonread::Int(r, "time")); }},
        {"PayFirst_getPrize",
         [](MsgReqRes&, const Json::Value& r) {
             // Status 0 is logged and 1 posts the reply's token; another value does nothing.
             const int status = jsonread::Int(r, "status");
             if (status == 0) engine::Log::info("%s", jsonread::Text(r, "info").c_str());
             if (status == 1)
                 engine::NotificationCenter::getInstance().postNotification(
                     "PayFirst_getPrize", engine::String::create(jsonread::Text(r, "token")));
         }},
        {"InviteAwards_ServerTime", [](MsgReqRes&, const Json::Value& r) { post("timeUpdate", jsonread::Int(r, "time")); }},
        {"Invite",
         [](MsgReqRes&, const Json::Value& r) {
             engine::Log::info("%s", jsonread::Text(r, "info").c_str());
             // Posted whatever the status is, so observers must tell a refusal from a success by
             // the number.
             post("InvitedRes", jsonread::Int(r, "status"));
         }},
        {"CheckRate",
         [](MsgReqRes&, const Json::Value& r) {
             // One reply feeds two notifications, always in this order; a missing member is posted
             // as 0.
             post("CheckRateRes", jsonread::Int(r, "invite"));
             post("SomeOneInvited", jsonread::Int(r, "invited"));
         }},
        {"CheckRate_ServerTime", [](MsgReqRes&, const Json::Value& r) { post("CheckRate", jsonread::Int(r, "time")); }},
        {"getAwards_ServerTime", [](MsgReqRes&, const Json::Value& r) { post("GetAwards", jsonread::Int(r, "time")); }},
        {"getAwards", [](MsgReqRes&, const Json::Value& r) { post("GetAwardsRes", jsonread::Int(r, "status")); }},
        {"reqServerTIme_sign",
         [](MsgReqRes& self, const Json::Value& r) { call(self.m_hooks.signServerTime, jsonread::Int(r, "time")); }},
        {"Sign/signRecord",
         [](MsgReqRes& self, const Json::Value& r) {
             // The hook runs only for a success. On a refusal the player sees the server's text
             // and the model is not called.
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
             // The result is left unused: the dial's hook gets the reply after a refusal too, once
             // the box is shown, and must read the status itself.
             succeededOrBox(r);
             call(self.m_hooks.dialPrize, r);
         }},
        {"Round/chance/",
         [](MsgReqRes& self, const Json::Value& r) {
             // "info" is a number here on success but the text for the box on a refusal, so it is
             // read as a number only after the check.
             if (succeededOrBox(r)) call(self.m_hooks.dialChance, jsonread::Int(r, "info"));
         }},
    };
    // Compares the text of the tags and stops at the first match. A reply with an unlisted tag has
    // no effect.
    for (const Route& route : kRoutes) {
        if (tag == route.tag) {
            route.handler(*this, reply);
            return;
        }
    }
}

void MsgReqRes::AnswerRegistration(const Json::Value& reply, RegisterReplyTarget& target) {
    // A refusal carries a text in "info": Object then gives an empty object and the uid below
    // reads as 0.
    const Json::Value& info = jsonread::Object(reply, "info");
    const uint32_t uid = jsonread::UInt(info, "uid");
    // A success without a usable uid would register an account nobody can use.
    if (succeeded(reply) && uid != 0) {
        target.RegisterSuccess(uid, jsonread::UInt(info, "gold"));
        return;
    }
    // When a success lacks a usable uid, "info" may be an object, which reads as an empty text;
    // the target must cope with a failure that has no message.
    const std::string text = jsonread::Text(reply, "info");
    engine::Log::info("%s", text.c_str());
    target.RegisterFaild(text);
}

void MsgReqRes::OnTimeReply(const Json::Value& reply) {
    // A reply without a time stores 0 over the last known server time.
    m_iServerTime = jsonread::Int(reply, "time");
    if (m_eTimeType == REQ_TIME_SHARE) {
        call(m_hooks.shareWeiBoTime, m_iServerTime);
        // The share purpose serves a single reply: left in place, the next plain time reply would
        // call the share hook again.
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
    // Cleared only once the reply is known to be a success, so a refusal keeps the old ranking. An
    // "info" that is not an object leaves the map empty, and the hook is still called.
    ranks.clear();
    // The member names are the positions as texts, which sort as "1", "10", "2"; the int keys of
    // the map bring them back into numeric order.
    for (const std::string& position : info.getMemberNames()) {
        const Json::Value& line = info[position];
        RankInfo entry;
        entry.uid = jsonread::UInt(line, "uid");
        entry.nickname = cut(jsonread::Text(line, "nickname"), RankInfo::kNicknameBytes);
        std::string score = cut(jsonread::Text(line, "endlessScore"), RankInfo::kScoreBytes);
        // An empty or missing score becomes "0", so an entry always has a score text.
        entry.endlessScore = score.empty() ? std::string(1, '0') : std::move(score);
        // atoi reads "3" as 3 and a name that is no number as 0; names that give the same number
        // overwrite each other.
        ranks[std::atoi(position.c_str())] = entry;
    }
    call(m_hooks.rankCallBack);
}

void MsgReqRes::OnStartGameReply(const Json::Value& reply) {
    // A refused upload ends silently and the profile keeps its gold.
    if (!succeeded(reply)) return;
    // A reply whose gold is not a number says nothing about the gold: it is not taken as 0.
    if (!jsonread::IsNumber(reply, "gold")) return;
    const int serverGold = jsonread::Int(reply, "gold");
    ConfigData* profile = ConfigData::GetInstance();
    // Both sides are widened to 64 bits so they compare by value: as 32-bit unsigned numbers, -1
    // and 4294967295 would pass as equal.
    if (static_cast<int64_t>(serverGold) != static_cast<int64_t>(profile->getGold())) {
        profile->UpdateServerMoney(serverGold);
    } else if (GameConfig::CURRENT_APP_CHANLE == GameConfig::APP_CHANLE_TENCENT ||
               GameConfig::CURRENT_APP_CHANLE == GameConfig::APP_CHANLE_Baidu) {
        // Reached only when the gold already matches and the game runs on one of the two channels
        // above; elsewhere an equal figure causes nothing.
        engine::NotificationCenter::getInstance().postNotification("RepeatUpdateServerGold");
    }
}
