// libFuzzer target for the reply dispatcher: the first byte picks the request's tag, the rest is
// the reply body. Whatever the body holds (any JSON types, any size), no reply may crash, and
// no gold change may be applied without a request that was signed.
#include "engine/HttpRequest.h"
#include "engine/HttpResponse.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "net/MsgReqRes.h"
#include "vo/ConfigData.h"

#include <array>
#include <cstdint>
#include <cstdlib>

namespace {
constexpr std::array<const char*, 34> kTags = {
    "Register", "WarSelect", "SendHonor", "GetRank", "GetTime", "ChangeGold", "startGame", "PayFirst",
    "GetServerTime_firstPay", "PayFirst_getPrize", "GetTimeModel_serverTime", "InviteAwards_ServerTime", "Invite",
    "CheckRate", "CheckRate_ServerTime", "getAwards_ServerTime", "getAwards", "GetTime_SendOrder",
    "Tencent/createOrder", "GetTime_payAddGOld", "Tencent/addGold", "reqServerTIme_sign", "Sign/signRecord",
    "Sign/sign/", "Sign/patch/", "Sign/receive/", "reqServerTIme_dial", "Round/winList/", "Round/checkPrize/",
    "Round/postInfo/", "Round/round/", "Round/chance/", "dial_chance", "unknown"};
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    engine::HttpRequest* request = engine::HttpRequest::create();
    request->setTag(kTags[data[0] % kTags.size()]);
    engine::HttpResult result;
    result.transportOk = true;
    result.code = 200;
    result.body.assign(data + 1, data + size);
    const uint32_t gold = ConfigData::GetInstance()->getGold();
    MsgReqRes::GetInstance()->MsgResponse(nullptr, engine::HttpResponse::create(request, result));
    // No gold change was ever sent, so no proof can match: the gold stays.
    if (request->tag() == "ChangeGold" && ConfigData::GetInstance()->getGold() != gold) std::abort();
    engine::AutoreleasePool::drain();
    return 0;
}
