// The game's API: one handler per (module, action) of the query, each checking the request's
// token with the client salt and answering with the JSON members the client reads (text where
// it reads text), signing money proofs with the server salt. Gold is decided here: a change
// that would take a balance below 0 is refused, lottery gold is paid only against a won and
// unclaimed draw of that amount, each war's award once. A registration sent again by the device
// that made it gets the same account. A gold change sent again with the same signature inside the
// time window gets its first answer and changes nothing more.
#pragma once

#include "server/RandomSource.h"
#include "server/ReplyMemory.h"
#include "server/ServerState.h"
#include "server/Wire.h"

#include <json/value.h>

#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace korvath::server {

struct ApiConfig {
    std::string clientSalt;
    std::string serverSalt;
    // Seconds since 1970 (the server's clock); tests pin it.
    std::function<std::int64_t()> now;
    // The players' calendar at an instant, for sign-in dates and the daily extra draw; when
    // empty, a fixed zone `utcOffsetMinutes` east of UTC.
    std::function<std::tm(std::int64_t)> localTime;
    int utcOffsetMinutes = 8 * 60;
    std::uint32_t startingGold = 0;
    // The wheel and the draw and order ids from fixed sequences (tests); none: unguessable.
    std::optional<std::uint64_t> seed = 1;
    // The gold packs of the store list the server serves: item id -> gold.
    std::map<std::string, int> goldPacks;
};

struct ApiReply {
    int status = 200;
    Json::Value body;
};

class GameApi {
public:
    explicit GameApi(ApiConfig config);
    // Answers one request on the records of `state`; the caller keeps its changes only when the
    // answer is a success (status 1).
    ApiReply handle(const std::string& module, const std::string& action, const Form& form, ServerState& state);
    // Called once the state holding `reply`'s change is saved: from then on a repeat gets it.
    void confirmed(const std::string& module, const std::string& action, const Form& form, const ApiReply& reply);

    // How far a signed time may lie from the server's clock, in seconds.
    static constexpr std::int64_t kTimeWindow = 600;

private:
    struct Call;
    using Handler = ApiReply (GameApi::*)(Call&);
    struct Route {
        Handler handler;
        bool appliesOnce;  // a change or grant that a repeat must not make again
    };
    static const Route* route(const std::string& module, const std::string& action);

    ApiReply serverTime(Call& call);
    ApiReply registerPlayer(Call& call);
    ApiReply honour(Call& call);
    ApiReply changeGold(Call& call);
    ApiReply startGame(Call& call);
    ApiReply rank(Call& call);
    ApiReply battleSelect(Call& call);
    ApiReply firstPayStatus(Call& call);
    ApiReply firstPayPrize(Call& call);
    ApiReply inviteRate(Call& call);
    ApiReply invited(Call& call);
    ApiReply invitePrize(Call& call);
    ApiReply createOrder(Call& call);
    ApiReply orderAddGold(Call& call);
    ApiReply addRound(Call& call);
    ApiReply signRecord(Call& call);
    ApiReply signToday(Call& call);
    ApiReply signPatch(Call& call);
    ApiReply signReceive(Call& call);
    ApiReply roundChance(Call& call);
    ApiReply roundDraw(Call& call);
    ApiReply winList(Call& call);
    ApiReply checkPrize(Call& call);
    ApiReply postInfo(Call& call);

    // The month's sign-in record of a player ("YYYY-MM"), created empty.
    Json::Value& signMonth(Json::Value& player, const std::string& month);
    Json::Value signReply(const Json::Value& player, const std::string& month);
    std::tm localNow() const;
    struct LocalDate {
        int year, month, day;
    };
    LocalDate today() const;
    std::uint32_t newDrawId(ServerState& state);
    int largestPack() const;

    ApiConfig m_config;
    RandomSource m_wheel;
    RandomSource m_ids;
    ReplyMemory m_replies{kTimeWindow};
};

}  // namespace korvath::server
