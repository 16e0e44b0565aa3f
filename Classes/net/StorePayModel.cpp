/*
 * Runs two signed exchanges with the game server: creating an order and checking a top-up.
 * requestSendOrder keeps the openid and param, and its answer or failure goes to
 * receiveOrderToken, which stores the token and passes the url parameters to the host.
 * requestPayAddGold signs with the kept openid and token id, so an order has to be answered first;
 * until then the token id is empty. Its reply goes to receivePayAddSold, which sets the gold only
 * when the proof matches.
 */
#include "net/StorePayModel.h"

#include "engine/Log.h"
#include "net/JsonRead.h"
#include "net/MsgReqRes.h"
#include "net/Platform.h"
#include "net/ServerRequest.h"
#include "net/StringTool.h"
#include "tools/FormatString.h"
#include "view/ui/CommonDialog.h"
#include "view/widget/KRMessageBox.h"
#include "vo/ConfigData.h"

#include <charconv>
#include <memory>

namespace {

void box(const std::string& text) { KRMessageBox::showMsgBox(1, text); }

}  // namespace

StorePayModel* StorePayModel::GetInstance() {
    static StorePayModel* s_instance = new StorePayModel();
    return s_instance;
}

void StorePayModel::requestSendOrder(const std::string& openid, const std::string& param) {
    m_pOpenId = openid;
    m_pParam = param;
    ServerRequestSetup setup;
    setup.tag = "Tencent/createOrder";
    setup.path = "Tencent/createOrder";
    setup.needsServerTime = true;
    // The texts are captured by value, so a second order that overwrites m_pOpenId and m_pParam
    // does not change a body still waiting for its server time.
    setup.body = [openid, param](int time) {
        engine::Log::info("得到服务器时间：%d", time);
        const uint32_t uid = ConfigData::GetInstance()->getUID();
        // The token is made from the raw texts, while the body carries them encoded; hashing the
        // encoded form would give another token.
        const std::string token =
            StringTool::MakeMD5TokenStr(tools::formatText("%u%s%s%d", uid, openid.c_str(), param.c_str(), time));
        // The host's texts are encoded so that an "&" or "=" in them cannot add a field.
        return tools::formatText("uid=%u&openid=%s&param=%s&time=%d&token=%s", uid, StringTool::UrlEncode(openid).c_str(),
                                 StringTool::UrlEncode(param).c_str(), time, token.c_str());
    };
    setup.onReply = [](const Json::Value& reply) {
        const int status = jsonread::Int(reply, "status");
        if (status == 0) {
            engine::Log::info("Tencent/createOrde失败");
            box(jsonread::Text(reply, "info"));
            GetInstance()->receiveOrderToken("", "-1");
        } else if (status == 1) {
            GetInstance()->receiveOrderToken(jsonread::Text(reply, "token_id"), jsonread::Text(reply, "url_params"));
        }
    };
    setup.onFailure = [](const ServerRequestFailure&) {
        box(MsgReqRes::kNoResponse);
        GetInstance()->receiveOrderToken("", "-1");
    };
    ServerRequest::send(std::move(setup));
}

void StorePayModel::receiveOrderToken(const std::string& tokenId, const std::string& urlParams) {
    engine::Log::info("得到服务器发来的token信息");
    // Only the pair of both marks counts as a failure; an empty token id with other parameters is
    // still stored.
    if (!(tokenId.empty() && urlParams == "-1")) {
        m_pTokenId = tokenId;
        m_pUrlParams = urlParams;
    }
    if (Platform::sendBuyOrder(urlParams)) engine::Log::info("url_params传递给了java");
}

void StorePayModel::requestPayAddGold(int gold) {
    engine::Log::info("175:%d", gold);
    // Shared by the two handlers: the body writes the time it was signed with, and the reply needs
    // that same time to rebuild the proof.
    auto signedTime = std::make_shared<int>(0);
    ServerRequestSetup setup;
    setup.tag = "Tencent/addGold";
    setup.path = "Tencent/addGold";
    setup.needsServerTime = true;
    // The openid and token id are read from the members when the server time arrives, not when the
    // check was asked for.
    setup.body = [this, gold, signedTime](int time) {
        *signedTime = time;
        engine::Log::info("得到服务器时间1：%d", time);
        const uint32_t uid = ConfigData::GetInstance()->getUID();
        const std::string token = StringTool::MakeMD5TokenStr(
            tools::formatText("%u%s%d%s%d", uid, m_pOpenId.c_str(), gold, m_pTokenId.c_str(), time));
        return tools::formatText("uid=%u&openid=%s&gold=%d&token_id=%s&time=%d&token=%s", uid,
                                 StringTool::UrlEncode(m_pOpenId).c_str(), gold, StringTool::UrlEncode(m_pTokenId).c_str(),
                                 time, token.c_str());
    };
    setup.onReply = [signedTime](const Json::Value& reply) {
        const int status = jsonread::Int(reply, "status");
        if (status == 0) engine::Log::info("%s", jsonread::Text(reply, "info").c_str());
        if (status == 1)
            GetInstance()->receivePayAddSold(jsonread::Text(reply, "gold"), jsonread::Text(reply, "token"), *signedTime);
    };
    setup.onFailure = [](const ServerRequestFailure&) { box(MsgReqRes::kNoResponse); };
    ServerRequest::send(std::move(setup));
}

void StorePayModel::receivePayAddSold(const std::string& goldText, const std::string& token, int signedTime) {
    engine::Log::info("StorePayModel");
    const uint32_t uid = ConfigData::GetInstance()->getUID();
    // Hashes the gold text exactly as received, before it is parsed: uid 7, "500" and 1700000000
    // give "75001700000000", to which the server key is added.
    const std::string proof =
        StringTool::MakeMD5TokenStr_Server(tools::formatText("%u%s%d", uid, goldText.c_str(), signedTime));
    int gold = 0;
    const auto [end, error] = std::from_chars(goldText.data(), goldText.data() + goldText.size(), gold);
    // from_chars stops at the first character that does not fit, so "12x" would pass as 12 without
    // the test of `end`. Empty, negative and overflowing texts are refused too.
    const bool number = !goldText.empty() && error == std::errc{} && end == goldText.data() + goldText.size() && gold >= 0;
    if (!number || !StringTool::TokenEquals(proof, token)) return;
    engine::Log::info("最新金币:%d", gold);
    // The value is the new total, not an increase, and `gold >= 0` above keeps the cast from
    // wrapping.
    ConfigData::GetInstance()->SetGold(static_cast<uint32_t>(gold));
    if (CommonDialog* dialog = CommonDialog::GetInstance()) dialog->UpdatePlayerMoney(1, gold);
    ConfigData::GetInstance()->UpdateServerMoney(gold);
}
