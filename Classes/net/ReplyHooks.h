// Where the dispatcher hands the replies that belong to screens and models of other
// subsystems (war board, list dialog, share rewards, sign-in, lottery). Each owner sets its
// hook when it comes into being and clears it when it goes; an empty hook takes nothing.
#pragma once

#include <json/value.h>

#include <cstdint>
#include <functional>
#include <string>

struct ReplyHooks {
    // Confirmed war-award gold change: the player's gold after it (SelectWarBoard::GetAwardDone).
    std::function<void(uint32_t money)> warAwardDone;
    // The rank table was refilled (CommonDialog::RankCallBack, when the dialog is open).
    std::function<void()> rankCallBack;
    // A share-purpose server time (ShareAwards::ShareWeiBoTime).
    std::function<void(int time)> shareWeiBoTime;
    // Sign-in: the screen's server time and the replies of status 1, whole.
    std::function<void(int time)> signServerTime;
    std::function<void(const Json::Value& reply)> signRecord;
    std::function<void(const Json::Value& reply)> signToday;
    std::function<void(const Json::Value& reply)> signPatch;
    std::function<void()> signPrize;
    // Lottery: its server time, the replies of status 1 (the draw reply whatever its status).
    std::function<void(int time)> dialServerTime;
    std::function<void(const Json::Value& reply)> dialPlayerList;
    std::function<void(const Json::Value& reply)> dialSelfPrizeInfo;
    std::function<void()> dialPostInfo;
    std::function<void(const Json::Value& reply)> dialPrize;
    std::function<void(int chances)> dialChance;
    // The online-time model earned one more draw.
    std::function<void()> dialChanceAdded;
};

// A node that sends the registration and takes its reply (the title scene).
class RegisterReplyTarget {
public:
    virtual ~RegisterReplyTarget() = default;
    virtual void RegisterSuccess(uint32_t uid, uint32_t gold) = 0;
    virtual void RegisterFaild(const std::string& info) = 0;
};

// A node that sends the battle choice and takes its reply (the war board).
class WarSelectReplyTarget {
public:
    virtual ~WarSelectReplyTarget() = default;
    virtual void BattleSuccess() = 0;
};
