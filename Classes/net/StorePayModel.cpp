#include "net/StorePayModel.h"

#include "app/GameConfig.h"
#include "engine/Containers.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "net/MsgReqRes.h"
#include "net/Platform.h"
#include "net/StringTool.h"
#include "tools/FormatString.h"
#include "view/ui/CommonDialog.h"
#include "vo/ConfigData.h"

#include <charconv>

namespace {

void askTime(const char* tag) {
    MsgReqRes* link = MsgReqRes::GetInstance();
    link->MsgRequest(tag, (link->GetUrlHead() + GameConfig::REQ_SERVER_TIME).c_str(), "", nullptr);
}

// Observes `name` once: the handler stops observing before it runs.
void observeTime(StorePayModel* model, const char* name, void (StorePayModel::*handler)(int)) {
    engine::NotificationCenter::getInstance().addObserver(
        model,
        [model, handler](engine::Ref* object) {
            auto* time = dynamic_cast<engine::Integer*>(object);
            (model->*handler)(time ? time->getValue() : 0);
        },
        name);
}

}  // namespace

StorePayModel* StorePayModel::GetInstance() {
    static StorePayModel* s_instance = new StorePayModel();
    return s_instance;
}

void StorePayModel::requestSendOrder(const std::string& openid, const std::string& param) {
    m_pOpenId = openid;
    m_pParam = param;
    observeTime(this, "GetTime_SendOrder", &StorePayModel::receiveServerTime);
    askTime("GetTime_SendOrder");
}

void StorePayModel::receiveServerTime(int time) {
    engine::NotificationCenter::getInstance().removeObserver(this, "GetTime_SendOrder");
    engine::Log::info("得到服务器时间：%d", time);
    const uint32_t uid = ConfigData::GetInstance()->getUID();
    const std::string token = StringTool::MakeMD5TokenStr(
        tools::formatText("%u%s%s%d", uid, m_pOpenId.c_str(), m_pParam.c_str(), time));
    // The host's texts are encoded so that an "&" or "=" in them cannot add a field.
    const std::string body =
        tools::formatText("uid=%u&openid=%s&param=%s&time=%d&token=%s", uid, StringTool::UrlEncode(m_pOpenId).c_str(),
                            StringTool::UrlEncode(m_pParam).c_str(), time, token.c_str());
    const std::string url = MsgReqRes::GetInstance()->GetUrlHead() + "Tencent/createOrder";
    engine::Log::info("aaa:%s", url.c_str());
    MsgReqRes::GetInstance()->MsgRequest("Tencent/createOrder", url.c_str(), body.c_str(), nullptr);
}

void StorePayModel::receiveOrderToken(const std::string& tokenId, const std::string& urlParams) {
    engine::Log::info("得到服务器发来的token信息");
    if (!(tokenId.empty() && urlParams == "-1")) {
        m_pTokenId = tokenId;
        m_pUrlParams = urlParams;
    }
    if (Platform::sendBuyOrder(urlParams)) engine::Log::info("url_params传递给了java");
}

void StorePayModel::requestPayAddGold(int gold) {
    engine::Log::info("175:%d", gold);
    m_iAddGold = gold;
    observeTime(this, "GetTime_payAddGOld", &StorePayModel::receiveServerTIme_PayAddGold);
    askTime("GetTime_payAddGOld");
}

void StorePayModel::receiveServerTIme_PayAddGold(int time) {
    engine::NotificationCenter::getInstance().removeObserver(this, "GetTime_payAddGOld");
    m_iAddGoldTime = time;
    engine::Log::info("得到服务器时间1：%d", time);
    const uint32_t uid = ConfigData::GetInstance()->getUID();
    const std::string token = StringTool::MakeMD5TokenStr(
        tools::formatText("%u%s%d%s%d", uid, m_pOpenId.c_str(), m_iAddGold, m_pTokenId.c_str(), time));
    const std::string body = tools::formatText(
        "uid=%u&openid=%s&gold=%d&token_id=%s&time=%d&token=%s", uid, StringTool::UrlEncode(m_pOpenId).c_str(),
        m_iAddGold, StringTool::UrlEncode(m_pTokenId).c_str(), time, token.c_str());
    const std::string url = MsgReqRes::GetInstance()->GetUrlHead() + "Tencent/addGold";
    engine::Log::info("aaaa:%s", url.c_str());
    MsgReqRes::GetInstance()->MsgRequest("Tencent/addGold", url.c_str(), body.c_str(), nullptr);
}

void StorePayModel::receivePayAddSold(const std::string& goldText, const std::string& token) {
    engine::Log::info("StorePayModel");
    const uint32_t uid = ConfigData::GetInstance()->getUID();
    const std::string proof =
        StringTool::MakeMD5TokenStr_Server(tools::formatText("%u%s%d", uid, goldText.c_str(), m_iAddGoldTime));
    int gold = 0;
    const auto [end, error] = std::from_chars(goldText.data(), goldText.data() + goldText.size(), gold);
    const bool number = !goldText.empty() && error == std::errc{} && end == goldText.data() + goldText.size() && gold >= 0;
    if (!number || !StringTool::TokenEquals(proof, token)) return;
    engine::Log::info("最新金币:%d", gold);
    ConfigData::GetInstance()->SetGold(static_cast<uint32_t>(gold));
    if (CommonDialog* dialog = CommonDialog::GetInstance()) dialog->UpdatePlayerMoney(1, gold);
    ConfigData::GetInstance()->UpdateServerMoney(gold);
}
