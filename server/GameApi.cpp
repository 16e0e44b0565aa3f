/*
 * Answers the game's API requests. handle finds the route by module and action, returns a
 * remembered reply if an apply-once request comes again, and otherwise runs the handler on a Call
 * that bundles form, settings and state. Handlers check token, player and arguments first, then
 * change the player's JSON record in place and reply with status 1, or 0 for a refusal.
 * Remembering is a separate step: the caller passes a reply to confirmed, and without that a
 * repeated request runs its handler again.
 */
#include "server/GameApi.h"

#include "engine/Utf8.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <initializer_list>
#include <map>
#include <random>
#include <utility>
#include <vector>

namespace korvath::server {

namespace {

// A refusal is still HTTP 200; the client tells it by status 0 in the body. Only an unknown route
// changes the HTTP status, in handle.
ApiReply failure(const char* info) {
    Json::Value body(Json::objectValue);
    body["status"] = 0;
    body["info"] = info;
    return {200, body};
}

// Overwrites status with 1 but keeps an info the handler has set, so info may be a text, a number,
// an object or a list.
ApiReply success(Json::Value body = Json::Value(Json::objectValue)) {
    body["status"] = 1;
    if (!body.isMember("info")) body["info"] = "ok";
    return {200, body};
}

// A list that was never created is a null value, which has no elements, so the answer is false.
bool containsInt(const Json::Value& list, int value) {
    for (const Json::Value& v : list) {
        if (v.isInt() && v.asInt() == value) return true;
    }
    return false;
}

// The sign-in prizes of a month: tile number, the days it needs, its silver.
struct SignPrize {
    int no;
    // Also the prize's key: claims are sent and recorded by days, not by tile number. Tile 4, for
    // example, is claimed as 5.
    int days;
    int silver;
};
constexpr std::array<SignPrize, 5> kSignPrizes = {{{1, 1, 1000}, {2, 2, 3000}, {3, 3, 5000}, {4, 5, 10000}, {5, 7, 20000}}};

// The lottery wheel: prize id, its weight out of 100, whether it is posted, the gold it pays.
struct WheelPrize {
    int id;
    int weight;
    bool physical;
    int gold;
};
// The weights add up to 100 and roundDraw relies on it. Taken in order, ticket 1 wins prize 1, 2
// to 5 prize 2, 6 to 10 prize 3, 11 to 15 prize 4, 16 to 30 prize 5, 31 to 55 prize 6, 56 to 70
// prize 7 and 71 to 100 prize 8.
constexpr std::array<WheelPrize, 8> kWheel = {{{1, 1, true, 0},
                                               {2, 4, true, 0},
                                               {3, 5, true, 0},
                                               {4, 5, false, 288},
                                               {5, 15, false, 120},
                                               {6, 25, false, 0},
                                               {7, 15, false, 0},
                                               {8, 30, false, 0}}};

// Counted in bytes, so a text in Chinese characters reaches the limit with fewer characters.
constexpr std::size_t kMaxText = 200;
constexpr std::int64_t kMaxRankRows = 100;
constexpr int kMaxWinList = 50;
// The accepted amounts for a "war_award" change; since the amount also identifies the award, the
// values must stay distinct.
constexpr std::array<int, 4> kWarAwards = {5, 10, 15, 20};
// The gold of each invitation tier, as the client's invitation panel grants it.
constexpr std::array<int, 5> kInviteTierGold = {10, 15, 25, 40, 60};

// Searching backwards from position 0 can only match at the start, so the rest of the text is not
// scanned.
bool startsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

// "YYYY-MM", the key of a month's sign-in record.
bool isMonthKey(std::string_view text) {
    // The length is checked first, so the fixed indexes below are in range.
    if (text.size() != 7 || text[4] != '-') return false;
    for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u})
        if (text[i] < '0' || text[i] > '9') return false;
    // Month 00 or 13 has the right shape but is refused here.
    const int month = (text[5] - '0') * 10 + (text[6] - '0');
    return month >= 1 && month <= 12;
}

// Pads to two digits (3 becomes "03"), which makes the built month keys match the form that
// isMonthKey accepts.
std::string twoDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

}  // namespace

// One request being handled: its form and the checks every handler shares.
struct GameApi::Call {
    // References only: a Call is made on the stack in handle and must not outlive the request.
    const Form& form;
    const ApiConfig& config;
    ServerState& state;

    // An absent field and an empty one both read as ""; signedWith asks the form itself where the
    // difference matters.
    std::string field(std::string_view name) const {
        const auto it = form.find(name);
        return it == form.end() ? std::string{} : it->second;
    }
    // The token over the named fields' texts, back to back, with the client salt.
    bool signedWith(std::initializer_list<std::string_view> fields) const {
        // The order of the names is part of the protocol: uid "12" and honour "340" are hashed as
        // "12340" with the salt. A field that is absent fails the check at once, while one that is
        // present but empty adds nothing to the text.
        std::string input;
        for (std::string_view name : fields) {
            if (!form.contains(name)) return false;
            input += field(name);
        }
        return tokensEqual(token(input, config.clientSalt), field("token"));
    }
    Json::Value* player() const {
        // Null when the uid is not a number, so handlers need a single null test for a bad uid and
        // an unknown one.
        const auto uid = parseUnsigned(field("uid"));
        return uid ? state.player(*uid) : nullptr;
    }
    std::optional<std::int32_t> freshTime() const {
        // Returns the client's time if it is within kTimeWindow of the server clock in either
        // direction, the limit itself included. Handlers that sign their reply put this same value
        // into the token.
        const auto time = parseSigned(field("time"));
        if (!time) return std::nullopt;
        const std::int64_t skew = config.now() - *time;
        if (skew > kTimeWindow || skew < -kTimeWindow) return std::nullopt;
        return time;
    }
};

// The initialisers read m_config, not the moved-from parameter, so m_config has to be declared
// before the two generators. A given seed makes both repeatable, and the + 1 keeps them from
// producing the same sequence.
GameApi::GameApi(ApiConfig config)
    : m_config(std::move(config)),
      m_wheel(m_config.seed),
      m_ids(m_config.seed ? std::optional<std::uint64_t>(*m_config.seed + 1) : std::nullopt) {
    // A caller may supply its own clock; the system clock fills in only when none is given.
    if (!m_config.now) m_config.now = [] { return static_cast<std::int64_t>(std::time(nullptr)); };
}

const GameApi::Route* GameApi::route(const std::string& module, const std::string& action) {
    // Built once, on first use. The flag is appliesOnce, set for requests whose repetition would
    // pay, spend or record something a second time; those go through the reply memory.
    static const std::map<std::pair<std::string, std::string>, Route> kRoutes = {
        {{"Base", "getTimeStamp"}, {&GameApi::serverTime, false}},
        {{"User", "newgame"}, {&GameApi::registerPlayer, false}},
        {{"Honour", "AlterSampleData"}, {&GameApi::honour, false}},
        {{"Money", "index"}, {&GameApi::changeGold, true}},
        {{"User", "startGame"}, {&GameApi::startGame, false}},
        {{"Rank", "GetRank"}, {&GameApi::rank, false}},
        {{"Battle", "BattleSelect"}, {&GameApi::battleSelect, false}},
        {{"PayFirst", ""}, {&GameApi::firstPayStatus, false}},
        {{"PayFirst", "getPrize"}, {&GameApi::firstPayPrize, true}},
        {{"Invite", "checkRate"}, {&GameApi::inviteRate, false}},
        {{"Invite", "invited"}, {&GameApi::invited, false}},
        {{"Invite", "prize"}, {&GameApi::invitePrize, true}},
        {{"Tencent", "createOrder"}, {&GameApi::createOrder, false}},
        {{"Tencent", "addGold"}, {&GameApi::orderAddGold, true}},
        {{"Round", "addRound"}, {&GameApi::addRound, true}},
        {{"Sign", "signRecord"}, {&GameApi::signRecord, false}},
        {{"Sign", "sign"}, {&GameApi::signToday, true}},
        {{"Sign", "patch"}, {&GameApi::signPatch, true}},
        {{"Sign", "receive"}, {&GameApi::signReceive, true}},
        {{"Round", "chance"}, {&GameApi::roundChance, false}},
        {{"Round", "round"}, {&GameApi::roundDraw, true}},
        {{"Round", "winList"}, {&GameApi::winList, false}},
        {{"Round", "checkPrize"}, {&GameApi::checkPrize, false}},
        {{"Round", "postInfo"}, {&GameApi::postInfo, false}},
    };
    // Matches both names exactly, including case; the entry with an empty action is reached only
    // when the action is empty.
    const auto it = kRoutes.find({module, action});
    return it == kRoutes.end() ? nullptr : &it->second;
}

ApiReply GameApi::handle(const std::string& module, const std::string& action, const Form& form, ServerState& state) {
    const Route* found = route(module, action);
    if (!found) {
        ApiReply reply = failure("unknown request");
        reply.status = 404;
        return reply;
    }
    if (found->appliesOnce) {
        // Looked up before the handler runs, so a hit changes nothing in the state. Only replies
        // with HTTP 200 are stored, which is why the status can be fixed here.
        if (auto first = m_replies.find(ReplyMemory::keyOf(module, action, form), m_config.now())) return {200, *first};
    }
    Call call{form, m_config, state};
    return (this->*found->handler)(call);
}

// Stores the reply under the key that handle looks up. Refusals are left out, so a request refused
// for lack of gold can succeed when it is sent again.
void GameApi::confirmed(const std::string& module, const std::string& action, const Form& form, const ApiReply& reply) {
    const Route* found = route(module, action);
    if (!found || !found->appliesOnce || reply.status != 200 || reply.body["status"].asInt() != 1) return;
    const auto time = form.find("time");
    const auto signedTime = time == form.end() ? std::nullopt : parseSigned(time->second);
    // The memory files a reply under its signed time, so without a readable time there is nothing
    // to store.
    if (!signedTime) return;
    m_replies.remember(ReplyMemory::keyOf(module, action, form), *signedTime, reply.body, m_config.now());
}

std::tm GameApi::localNow() const {
    const std::int64_t now = m_config.now();
    if (m_config.localTime) return m_config.localTime(now);
    // The offset is added first and the result is split as UTC, so the machine's own time zone
    // plays no part. An offset of 480 minutes moves the clock forward by 28800 seconds.
    const std::time_t local = static_cast<std::time_t>(now + m_config.utcOffsetMinutes * 60);
    std::tm parts{};
    gmtime_r(&local, &parts);
    return parts;
}

GameApi::LocalDate GameApi::today() const {
    const std::tm parts = localNow();
    // The C structure counts years from 1900 and months from 0.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday};
}

ApiReply GameApi::serverTime(Call& /*call*/) {
    Json::Value body(Json::objectValue);
    body["time"] = static_cast<Json::Int64>(m_config.now());
    return success(body);
}

ApiReply GameApi::registerPlayer(Call& call) {
    if (!call.signedWith({"nickname", "mac", "os"})) return failure("token错误");
    const std::string nickname = call.field("nickname");
    const std::string mac = call.field("mac");
    // The profile keeps at most 12 bytes of nickname.
    if (nickname.empty() || nickname.size() > 12) return failure("昵称长度不符");
    if (mac.empty() || mac.size() > 64) return failure("设备号错误");
    Json::Value body(Json::objectValue);
    if (!engine::utf8::isValid(nickname)) return failure("昵称不合法");
    // Looks the name up before creating anything, so a second request for the same name cannot add
    // a second player.
    if (const Json::Value* taken = call.state.playerByNickname(nickname)) {
        if ((*taken)["mac"].asString() != mac) return failure("昵称已被使用");
        // The device asks again for the name it registered: its answer was lost on the way, and
        // the account it made is the one it gets, not a refusal that strands it.
        body["info"]["uid"] = (*taken)["uid"];
        body["info"]["gold"] = (*taken)["gold"];
        return success(body);
    }
    const std::uint32_t uid = call.state.addPlayer(nickname, mac, m_config.startingGold);
    // Assigning a member turns info into an object, and success then leaves it in place of "ok".
    body["info"]["uid"] = uid;
    body["info"]["gold"] = m_config.startingGold;
    return success(body);
}

// Keeps the higher of the stored and the reported score: with 500 stored, a report of 300 changes
// nothing. Late or repeated reports therefore do no harm.
ApiReply GameApi::honour(Call& call) {
    if (!call.signedWith({"uid", "honour"})) return failure("token错误");
    Json::Value* player = call.player();
    const auto best = parseUnsigned(call.field("honour"));
    if (!player || !best) return failure("用户不存在");
    (*player)["bestScore"] = std::max((*player)["bestScore"].asUInt(), *best);
    return success();
}

// Changes the balance by a signed amount. The `ps` text says what the change is for and selects
// the rule that the amount must meet; an unknown reason is refused. The tests come before the
// writes, so a refused request leaves gold and claims as they were.
ApiReply GameApi::changeGold(Call& call) {
    if (!call.signedWith({"uid", "type", "change", "mac", "ps", "time"})) return failure("token错误");
    Json::Value* player = call.player();
    if (!player) return failure("用户不存在");
    const auto time = call.freshTime();
    if (!time) return failure("请求已过期");
    const auto type = parseSigned(call.field("type"));
    const auto change = parseSigned(call.field("change"));
    if (!type || !change) return failure("参数错误");
    // The change must name the device that registered the player, not just the player.
    if (call.field("mac") != (*player)["mac"].asString()) return failure("设备号错误");
    const std::string ps = call.field("ps");

    Json::Value* claimedDraw = nullptr;
    bool paysAward = false;
    if (ps == "dial_prize") {
        // Iterates by reference, because the matching draw is marked through a pointer further
        // down; nothing may be appended to the draws in between. The amount must equal the prize's
        // gold, so a prize of 120 cannot be claimed as 288, and of two equal prizes the earlier
        // one is used first.
        for (Json::Value& draw : (*player)["draws"]) {
            if (!draw["claimed"].asBool() && draw["gold"].asInt() > 0 && draw["gold"].asInt() == *change) {
                claimedDraw = &draw;
                break;
            }
        }
        if (!claimedDraw) return failure("没有可领取的奖品");
    } else if (ps == "war_award") {
        if (std::find(kWarAwards.begin(), kWarAwards.end(), *change) == kWarAwards.end()) return failure("奖励错误");
        // Each war's award (told apart by its amount) is paid once; a claim sent again after a
        // lost answer gets the balance that already holds it.
        paysAward = true;
        for (const Json::Value& paid : (*player)["warAwards"])
            if (paid.asInt() == *change) paysAward = false;
    } else if (startsWith(ps, "pay#")) {
        // A payment brings the gold of one of the packs on sale, nothing else.
        const bool onSale = std::any_of(m_config.goldPacks.begin(), m_config.goldPacks.end(),
                                        [&](const auto& pack) { return pack.second == *change; });
        if (!onSale) return failure("参数错误");
    } else if (startsWith(ps, "buy#")) {
        // Purchases only take gold away; a change of 0 is accepted.
        if (*change > 0) return failure("参数错误");
    } else {
        return failure("参数错误");
    }

    // Summed in 64 bits so that neither limit test can overflow. A war award that was already paid
    // adds 0: a balance of 300 stays 300 and is reported as a success.
    const std::int64_t balance =
        static_cast<std::int64_t>((*player)["gold"].asUInt()) + (ps == "war_award" && !paysAward ? 0 : *change);
    if (balance < 0) return failure("金条不足");
    // The client gets the balance as a signed int, so larger values are refused; this also makes
    // the cast to money below exact.
    if (balance > INT32_MAX) return failure("参数错误");
    (*player)["gold"] = static_cast<std::uint32_t>(balance);
    // Together with the new balance this uses up the draw, so the same prize is not found again by
    // the search above.
    if (claimedDraw) (*claimedDraw)["claimed"] = true;
    if (paysAward) (*player)["warAwards"].append(*change);
    // Opens the first-payment gift, which firstPayStatus and firstPayPrize tie to this mark.
    if (startsWith(ps, "pay#")) (*player)["paid"] = true;

    Json::Value body(Json::objectValue);
    const std::string info = "成功";
    const std::string mac = call.field("mac");
    const int money = static_cast<int>(balance);
    body["info"] = info;
    body["mac"] = mac;
    body["type"] = *type;
    body["money"] = money;
    body["time"] = *time;
    // Replies are signed with the server salt, requests with the client salt. The leading "1" is
    // the status that success will set, and the other parts must have the same text and order as
    // the client uses to check them.
    body["token"] = token("1" + info + mac + std::to_string(*type) + std::to_string(money) + std::to_string(*time),
                          m_config.serverSalt);
    return success(body);
}

ApiReply GameApi::startGame(Call& call) {
    // The fields copied into the stored profile; uid and time are signed too but are not part of
    // it.
    static constexpr std::array<const char*, 9> kFields = {"hero",    "barrack",  "skill",     "fortification", "honor",
                                                           "waropen", "levelrush", "endlessScore", "mac"};
    if (!call.signedWith({"uid", "hero", "barrack", "skill", "fortification", "honor", "waropen", "levelrush",
                          "endlessScore", "time"}))
        return failure("token错误");
    Json::Value* player = call.player();
    if (!player) return failure("用户不存在");
    if (!call.freshTime()) return failure("请求已过期");
    // Collected in a local value and stored only at the end, so an oversized field leaves the
    // previous profile whole.
    Json::Value profile(Json::objectValue);
    for (const char* name : kFields) {
        const std::string value = call.field(name);
        if (value.size() > 4096) return failure("参数错误");
        profile[name] = value;
    }
    (*player)["profile"] = profile;
    Json::Value body(Json::objectValue);
    // The upload's answer carries the server's balance, including changes made by other requests.
    body["gold"] = static_cast<int>((*player)["gold"].asUInt());
    return success(body);
}

ApiReply GameApi::rank(Call& call) {
    if (!call.signedWith({"uid", "rank", "value", "start", "end", "time"}) || call.field("rank") != "endlessScore")
        return failure("token错误");
    Json::Value* player = call.player();
    const auto value = parseUnsigned(call.field("value"));
    const auto start = parseSigned(call.field("start"));
    const auto end = parseSigned(call.field("end"));
    // Positions count from 1 and `end` is included, so start 11 and end 20 ask for ten rows.
    if (!player || !value || !start || !end || *start < 1 || *end < *start) return failure("参数错误");
    if (!call.freshTime()) return failure("请求已过期");
    (*player)["bestScore"] = std::max((*player)["bestScore"].asUInt(), *value);

    // One page at most: a ranking is not a list of every player.
    const int count = static_cast<int>(std::min<std::int64_t>(std::int64_t{*end} - *start + 1, kMaxRankRows));
    Json::Value info(Json::objectValue);
    int position = *start;
    // Runs after the caller's best score has been raised, so the page already reflects it. The
    // state takes an offset from 0, so position 11 becomes offset 10.
    for (const RankLine& line : call.state.rank(*start - 1, count)) {
        Json::Value entry(Json::objectValue);
        entry["uid"] = line.uid;
        entry["nickname"] = line.nickname;
        entry["endlessScore"] = std::to_string(line.bestScore);
        // Rows are object members keyed by position, starting with the requested one, so the
        // client must go by the key and not by the order in the text.
        info[std::to_string(position++)] = entry;
    }
    Json::Value body(Json::objectValue);
    body["info"] = info;
    return success(body);
}

// Only checks that the request is well formed; the chosen battle is not stored.
ApiReply GameApi::battleSelect(Call& call) {
    if (!call.signedWith({"uid", "battle"})) return failure("token错误");
    if (!call.player() || !parseSigned(call.field("battle"))) return failure("参数错误");
    return success();
}

ApiReply GameApi::firstPayStatus(Call& call) {
    if (!call.signedWith({"uid"})) return failure("token错误");
    Json::Value* player = call.player();
    if (!player) return failure("用户不存在");
    Json::Value body(Json::objectValue);
    body["info"] = "ok";
    // 0 means nothing paid yet, 1 the gift has been claimed, 2 it is waiting. The reply is built
    // by hand because success would overwrite this value with 1.
    const int status = !(*player)["paid"].asBool() ? 0 : (*player)["firstPayClaimed"].asBool() ? 1 : 2;
    body["status"] = status;
    return {200, body};
}

ApiReply GameApi::firstPayPrize(Call& call) {
    if (!call.signedWith({"uid", "time"})) return failure("token错误");
    Json::Value* player = call.player();
    const auto time = call.freshTime();
    if (!player || !time) return failure("参数错误");
    if (!(*player)["paid"].asBool()) return failure("尚未充值");
    if ((*player)["firstPayClaimed"].asBool()) {
        // The gift is handed out by the client on this answer; one that was lost leaves the claim
        // recorded and nothing granted. The claimer asking again while its first claim's time is
        // still inside the window gets the prize answer again; later, the gift counts as taken.
        const Json::Value& claimedAt = (*player)["firstPayClaimTime"];
        // Measured from the first claim, whose time is not renewed by repeats, so asking again
        // does not extend the window. A claim recorded without a time counts as taken.
        if (!claimedAt.isInt64() || m_config.now() - claimedAt.asInt64() > kTimeWindow) return failure("礼包已领取");
    } else {
        (*player)["firstPayClaimed"] = true;
        (*player)["firstPayClaimTime"] = static_cast<Json::Int64>(m_config.now());
        }
    Json::Value body(Json::objectValue);
    // Signs the time of this request, so a repeated claim with a new time gets a token of its own.
    body["token"] = token(call.field("uid") + std::to_string(*time), m_config.serverSalt);
    return success(body);
}

ApiReply GameApi::inviteRate(Call& call) {
    if (!call.signedWith({"uid", "time"})) return failure("token错误");
    Json::Value* player = call.player();
    if (!player || !call.freshTime()) return failure("参数错误");
    Json::Value body(Json::objectValue);
    body["invite"] = (*player)["inviteCount"].asInt();
    // No inviter is stored as 0 or not at all; both read as 0 here.
    body["invited"] = (*player)["invitedBy"].asUInt() != 0 ? 1 : 0;
    return success(body);
}

ApiReply GameApi::invited(Call& call) {
    if (!call.signedWith({"uid", "nickname", "time"})) return failure("token错误");
    Json::Value* player = call.player();
    if (!player || !call.freshTime()) return failure("参数错误");
    // An inviter can be named once and not changed, which keeps one player from raising several
    // counts.
    if ((*player)["invitedBy"].asUInt() != 0) return failure("已经填写过邀请人");
    Json::Value* friendRecord = call.state.playerByNickname(call.field("nickname"));
    // Both pointers lead to records in the state, so equal pointers mean that the player named
    // himself.
    if (!friendRecord || friendRecord == player) return failure("好友不存在");
    (*player)["invitedBy"] = (*friendRecord)["uid"].asUInt();
    (*friendRecord)["inviteCount"] = (*friendRecord)["inviteCount"].asInt() + 1;
    return success();
}

ApiReply GameApi::invitePrize(Call& call) {
    if (!call.signedWith({"uid", "class", "time"})) return failure("token错误");
    Json::Value* player = call.player();
    const auto tier = parseSigned(call.field("class"));
    // The range test comes after the null test, since it reads the value, and protects the table
    // index below.
    if (!player || !tier || !call.freshTime() || *tier < 1 || *tier > 5) return failure("参数错误");
    // The tier number is also the number of invitations it needs: tier 3 needs three and pays 25
    // gold.
    if ((*player)["inviteCount"].asInt() < *tier) return failure("邀请人数不足");
    if (containsInt((*player)["inviteClaimed"], *tier)) return failure("奖励已领取");
    // The client adds the tier's gold as it grants the tier; the server holds the balance the
    // next profile upload returns, so it must hold that gold too.
    const std::int64_t balance =
        static_cast<std::int64_t>((*player)["gold"].asUInt()) + kInviteTierGold[static_cast<std::size_t>(*tier - 1)];
    // Refused before anything is written, so the tier stays unclaimed.
    if (balance > INT32_MAX) return failure("参数错误");
    (*player)["gold"] = static_cast<std::uint32_t>(balance);
    (*player)["inviteClaimed"].append(*tier);
    return success();
}

ApiReply GameApi::createOrder(Call& call) {
    if (!call.signedWith({"uid", "openid", "param", "time"})) return failure("token错误");
    Json::Value* player = call.player();
    const std::string openid = call.field("openid");
    if (!player || !call.freshTime() || openid.empty() || openid.size() > kMaxText ||
        call.field("param").size() > kMaxText)
        return failure("订单参数错误");
    // Two 16-digit hex numbers plus the closing zero byte.
    char id[33];
    // Repeats until the id is unused, because the order is stored under it and a duplicate would
    // replace an existing one.
    do {
        std::snprintf(id, sizeof id, "%016llx%016llx", static_cast<unsigned long long>(m_ids()),
                      static_cast<unsigned long long>(m_ids()));
    } while (call.state.orderIdTaken(id));
    Json::Value order(Json::objectValue);
    order["openid"] = openid;
    order["used"] = false;
    // The pack the order names bounds the gold its top-up may bring; an order that names none
    // (the host's text is its own) is bounded by the largest pack on sale.
    const auto pack = m_config.goldPacks.find(call.field("param"));
    // A limit and not a credit: the balance does not move until orderAddGold uses the order.
    order["gold"] = pack != m_config.goldPacks.end() ? pack->second : largestPack();
    (*player)["orders"][id] = order;
    Json::Value body(Json::objectValue);
    body["token_id"] = id;
    body["url_params"] = std::string("token_id=") + id;
    return success(body);
}

// Turns an open order into gold. The order must belong to this player, be unused and carry the
// same openid, and it can be used once even if the amount is below its limit.
ApiReply GameApi::orderAddGold(Call& call) {
    if (!call.signedWith({"uid", "openid", "gold", "token_id", "time"})) return failure("token错误");
    Json::Value* player = call.player();
    const auto time = call.freshTime();
    const auto gold = parseSigned(call.field("gold"));
    if (!player || !time || !gold || *gold <= 0) return failure("参数错误");
    Json::Value& orders = (*player)["orders"];
    const std::string id = call.field("token_id");
    // isMember comes first, because indexing a missing id would add an empty order to the record.
    if (!orders.isMember(id) || orders[id]["used"].asBool() || orders[id]["openid"].asString() != call.field("openid"))
        return failure("订单不存在");
    // An order without a positive limit of its own falls back to the largest pack.
    const int bound = orders[id]["gold"].asInt() > 0 ? orders[id]["gold"].asInt() : largestPack();
    if (*gold > bound) return failure("参数错误");
    const std::int64_t balance = static_cast<std::int64_t>((*player)["gold"].asUInt()) + *gold;
    if (balance > INT32_MAX) return failure("参数错误");
    // The last refusal is above this line, so an order is not spent without its gold being added.
    orders[id]["used"] = true;
    (*player)["gold"] = static_cast<std::uint32_t>(balance);
    (*player)["paid"] = true;
    // The same text goes into the body and the token, so the client can check the value as it
    // received it.
    const std::string goldText = std::to_string(balance);
    Json::Value body(Json::objectValue);
    body["gold"] = goldText;
    body["token"] = token(call.field("uid") + goldText + std::to_string(*time), m_config.serverSalt);
    return success(body);
}

// Gives one extra draw per calendar day in the server's local time. Only the latest day is kept,
// which is enough to refuse a second request on that day.
ApiReply GameApi::addRound(Call& call) {
    if (!call.signedWith({"uid", "time"})) return failure("token错误");
    Json::Value* player = call.player();
    if (!player || !call.freshTime()) return failure("参数错误");
    const LocalDate date = today();
    const std::string day = std::to_string(date.year) + "-" + twoDigits(date.month) + "-" + twoDigits(date.day);
    if ((*player)["extraChanceDay"].asString() == day) return failure("今日已领取");
    (*player)["extraChanceDay"] = day;
    (*player)["chances"] = (*player)["chances"].asInt() + 1;
    return success();
}

// Returns the month's record and creates it if needed, with its three lists as arrays, so callers
// can append and count at once. It changes the player, so it is meant for handlers that are about
// to write.
Json::Value& GameApi::signMonth(Json::Value& player, const std::string& month) {
    Json::Value& record = player["signs"][month];
    for (const char* list : {"signed", "patched", "received"}) {
        if (!record[list].isArray()) record[list] = Json::Value(Json::arrayValue);
    }
    return record;
}

// Reads through const references, so a month without a record counts as empty and is not created.
Json::Value GameApi::signReply(const Json::Value& player, const std::string& month) {
    const Json::Value& record = player["signs"][month];
    const int total = static_cast<int>(record["signed"].size() + record["patched"].size());
    Json::Value body(Json::objectValue);
    body["max"] = total;
    Json::Value days(Json::arrayValue);
    // The client gets two unnamed lists, so their order carries the meaning: patched days first,
    // then days signed on time.
    for (const char* list : {"patched", "signed"}) {
        Json::Value texts(Json::arrayValue);
        for (const Json::Value& day : record[list]) texts.append(std::to_string(day.asInt()));
        days.append(texts);
    }
    body["sign"] = days;
    Json::Value prizes(Json::arrayValue);
    for (const SignPrize& prize : kSignPrizes) {
        Json::Value entry(Json::objectValue);
        entry["no"] = prize.no;
        entry["name"] = std::to_string(prize.silver) + "银元";
        entry["amount"] = prize.silver;
        entry["sign"] = prize.days;
        // 1 is received, 0 can be claimed, -1 is not reached. With 3 days in total and the 2-day
        // prize received, the five tiles read 0, 1, 0, -1, -1.
        entry["status"] = containsInt(record["received"], prize.days) ? 1 : total >= prize.days ? 0 : -1;
        prizes.append(entry);
    }
    body["prize"] = prizes;
    return body;
}

ApiReply GameApi::signRecord(Call& call) {
    if (!call.signedWith({"uid", "month", "time"})) return failure("token错误");
    Json::Value* player = call.player();
    const std::string month = call.field("month");
    // Any well-formed month may be asked for, not only the current one.
    if (!player || !call.freshTime() || !isMonthKey(month)) return failure("参数错误");
    Json::Value body = signReply(*player, month);
    return success(body);
}

ApiReply GameApi::signToday(Call& call) {
    if (!call.signedWith({"uid", "time"})) return failure("token错误");
    Json::Value* player = call.player();
    if (!player || !call.freshTime()) return failure("参数错误");
    // The day comes from the server's clock and not from the form, so a client cannot choose which
    // day it signs.
    const LocalDate date = today();
    const std::string month = std::to_string(date.year) + "-" + twoDigits(date.month);
    Json::Value& record = signMonth(*player, month);
    // A day may stand in only one of the two lists; otherwise it would count twice towards the
    // prizes.
    if (containsInt(record["signed"], date.day) || containsInt(record["patched"], date.day))
        return failure("今天已经签到过了");
    record["signed"].append(date.day);
    Json::Value body = signReply(*player, month);
    return success(body);
}

ApiReply GameApi::signPatch(Call& call) {
    if (!call.signedWith({"uid", "date", "time"})) return failure("token错误");
    Json::Value* player = call.player();
    const std::string date = call.field("date");
    int year = 0, month = 0, day = 0;
    char tail = 0;
    // With ten characters and exactly three conversions, text after the day is refused:
    // "YYYY-05-3x" has the right length, but the x is read as a fourth item.
    if (!player || !call.freshTime() || date.size() != 10 ||
        std::sscanf(date.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &tail) != 3)
        return failure("参数错误");
    const LocalDate now = today();
    // Today is excluded because signToday covers it. On the first of a month no day qualifies.
    if (year != now.year || month != now.month || day < 1 || day >= now.day) return failure("只能补签本月之前的日子");
    // Built from the parsed numbers, so the key has the same padded form that signToday writes.
    const std::string monthKey = std::to_string(year) + "-" + twoDigits(month);
    Json::Value& record = signMonth(*player, monthKey);
    if (containsInt(record["signed"], day) || containsInt(record["patched"], day)) return failure("这一天已经签到过了");
    record["patched"].append(day);
    Json::Value body = signReply(*player, monthKey);
    return success(body);
}

ApiReply GameApi::signReceive(Call& call) {
    if (!call.signedWith({"uid", "day", "month", "time"})) return failure("token错误");
    Json::Value* player = call.player();
    const auto days = parseSigned(call.field("day"));
    const std::string month = call.field("month");
    if (!player || !days || !call.freshTime() || !isMonthKey(month)) return failure("参数错误");
    // The day count must be one of the prize steps: 5 is accepted, 4 is not, however many days are
    // signed.
    const bool known = std::any_of(kSignPrizes.begin(), kSignPrizes.end(),
                                   [&](const SignPrize& prize) { return prize.days == *days; });
    if (!known) return failure("奖励不存在");
    Json::Value& record = signMonth(*player, month);
    // Signed and patched days count alike, as in signReply.
    if (static_cast<int>(record["signed"].size() + record["patched"].size()) < *days) return failure("签到天数不足");
    if (containsInt(record["received"], *days)) return failure("奖励已领取");
    // Records the claim only; the silver is not added to anything in the player's record.
    record["received"].append(*days);
    return success();
}

ApiReply GameApi::roundChance(Call& call) {
    if (!call.signedWith({"uid", "time"})) return failure("token错误");
    Json::Value* player = call.player();
    if (!player || !call.freshTime()) return failure("参数错误");
    Json::Value body(Json::objectValue);
    // A player who has never been given a chance has no such member, which reads as 0.
    body["info"] = (*player)["chances"].asInt();
    return success(body);
}

// Gives 0 when no packs are on sale. An order limited to 0 cannot bring gold, since orderAddGold
// refuses amounts that are not above 0.
int GameApi::largestPack() const {
    int largest = 0;
    for (const auto& pack : m_config.goldPacks) largest = std::max(largest, pack.second);
    return largest;
}

std::uint32_t GameApi::newDrawId(ServerState& state) {
    // Positive and within 31 bits: the client reads the id as an int.
    std::uniform_int_distribution<std::uint32_t> pick(1, INT32_MAX);
    // Draws again while the id is in use, because postInfo finds the owner by the draw id alone.
    std::uint32_t id = pick(m_ids);
    while (state.drawIdTaken(id)) id = pick(m_ids);
    return id;
}

// Spends one chance, picks a prize by weight and records the draw. Gold is not paid here: the
// client claims it through changeGold with "dial_prize", and a posted prize waits for postInfo.
ApiReply GameApi::roundDraw(Call& call) {
    if (!call.signedWith({"uid", "time"})) return failure("token错误");
    Json::Value* player = call.player();
    const auto time = call.freshTime();
    if (!player || !time) return failure("参数错误");
    if ((*player)["chances"].asInt() <= 0) return failure("抽奖次数不足");
    std::uniform_int_distribution<int> roll(1, 100);
    // Each prize that is passed takes its weight off the ticket. Ticket 12 becomes 11, 7 and 2,
    // and then falls within the 5 of prize 4.
    int ticket = roll(m_wheel);
    const WheelPrize* won = &kWheel.back();
    for (const WheelPrize& prize : kWheel) {
        if (ticket <= prize.weight) {
            won = &prize;
            break;
        }
        ticket -= prize.weight;
    }
    // Uses m_ids and not m_wheel, so choosing ids does not shift the sequence of wheel results.
    const std::uint32_t logid = newDrawId(call.state);
    (*player)["chances"] = (*player)["chances"].asInt() - 1;

    const std::tm parts = localNow();
    char when[32];
    std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", &parts);
    Json::Value draw(Json::objectValue);
    draw["id"] = logid;
    draw["round_time"] = when;
    draw["prize"] = won->id;
    draw["obj"] = won->physical ? 1 : 0;
    // Stays 0 until postInfo stores an address and sets it to 1.
    draw["addrinfo"] = 0;
    draw["gold"] = won->gold;
    // Set to true by changeGold when the gold of this draw is paid.
    draw["claimed"] = false;
    (*player)["draws"].append(draw);
    call.state.addWin((*player)["nickname"].asString(), won->id);

    Json::Value body(Json::objectValue);
    body["logid"] = logid;
    body["prize"] = won->id;
    body["obj"] = won->physical ? 1 : 0;
    body["addrinfo"] = 0;
    body["token"] = token(call.field("uid") + std::to_string(logid) + std::to_string(won->id) + std::to_string(*time),
                          m_config.serverSalt);
    return success(body);
}

ApiReply GameApi::winList(Call& call) {
    if (!call.signedWith({"uid", "row", "time"})) return failure("token错误");
    const auto rows = parseSigned(call.field("row"));
    if (!call.player() || !rows || *rows < 1 || !call.freshTime()) return failure("参数错误");
    Json::Value info(Json::arrayValue);
    // A request for more than 50 rows is shortened, not refused.
    for (const WinLine& win : call.state.latestWins(std::min(*rows, kMaxWinList))) {
        Json::Value line(Json::objectValue);
        line["nickname"] = win.nickname;
        line["prize"] = std::to_string(win.prize);
        info.append(line);
    }
    Json::Value body(Json::objectValue);
    body["info"] = info;
    return success(body);
}

ApiReply GameApi::checkPrize(Call& call) {
    if (!call.signedWith({"uid", "time"})) return failure("token错误");
    Json::Value* player = call.player();
    if (!player || !call.freshTime()) return failure("参数错误");
    Json::Value info(Json::arrayValue);
    for (const Json::Value& draw : (*player)["draws"]) {
        Json::Value line(Json::objectValue);
        // Ids and prize numbers go out as text here, while obj and addrinfo stay numbers;
        // roundDraw sends the id as a number.
        line["id"] = std::to_string(draw["id"].asUInt());
        line["round_time"] = draw["round_time"].asString();
        line["prize"] = std::to_string(draw["prize"].asInt());
        line["obj"] = draw["obj"].asInt();
        line["addrinfo"] = draw["addrinfo"].asInt();
        info.append(line);
    }
    Json::Value body(Json::objectValue);
    body["info"] = info;
    return success(body);
}

ApiReply GameApi::postInfo(Call& call) {
    if (!call.signedWith({"id", "addr", "name", "phone", "post", "time"})) return failure("token错误");
    const auto id = parseUnsigned(call.field("id"));
    if (!id || !call.freshTime()) return failure("参数错误");
    // The four parts must be present and at most 200 bytes each before the draw is looked up, so
    // an incomplete form changes nothing.
    for (const char* name : {"addr", "name", "phone", "post"}) {
        const std::string value = call.field(name);
        if (value.empty() || value.size() > kMaxText) return failure("请填写完整的收货信息");
    }
    // The form names its draw by id only: ids are unguessable, so only the winner, who was told
    // the id, can name it.
    Json::Value* owner = call.state.drawOwner(*id);
    if (!owner) return failure("奖品不存在");
    // By reference, because the address is written into the stored draw.
    for (Json::Value& draw : (*owner)["draws"]) {
        if (draw["id"].asUInt() != *id) continue;
        if (draw["obj"].asInt() != 1) return failure("该奖品无需邮寄");
        // The address is accepted once; a second form for the same draw does not replace it.
        if (draw["addrinfo"].asInt() != 0) return failure("已经提交过收货信息");
        draw["addrinfo"] = 1;
        for (const char* name : {"addr", "name", "phone", "post"}) draw["address"][name] = call.field(name);
        return success();
    }
    return failure("奖品不存在");
}

}  // namespace korvath::server
