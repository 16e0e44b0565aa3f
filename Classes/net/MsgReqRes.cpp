#include "net/MsgReqRes.h"

#include "app/GameSettings.h"
#include "engine/HttpClient.h"
#include "engine/HttpRequest.h"
#include "engine/HttpResponse.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "view/scene/LoginScene.h"
#include "view/widget/KRMessageBox.h"
#include "vo/ConfigData.h"

#include <json/json.h>

#include <memory>

MsgReqRes* MsgReqRes::GetInstance() {
    static MsgReqRes s_instance;
    return &s_instance;
}

MsgReqRes::MsgReqRes() : m_strUrlHead(GameSettings::get(Setting::GameServerBaseUrl)) {}

std::string MsgReqRes::GetKey() { return GameSettings::get(Setting::ClientSalt); }

void MsgReqRes::MsgRequest(const char* tag, const std::string& url, const std::string& body, engine::Node* target) {
    engine::HttpRequest* request = engine::HttpRequest::create();
    request->setMethod(engine::HttpMethod::Post);
    request->setUrl(url);
    request->setTag(tag);
    request->setBody(body);
    // The target is held weakly: a scene that is gone when the reply lands is not called.
    engine::WeakRef<engine::Node> weakTarget(target);
    request->setResponseCallback(nullptr, [this, weakTarget](engine::HttpClient*, engine::HttpResponse* response) {
        MsgResponse(response->tag(), response->succeed(), std::string(response->bodyText()), weakTarget.get());
    });
    engine::HttpClient::getInstance().send(request);
}

void MsgReqRes::MsgResponse(const std::string& tag, bool succeed, const std::string& body, engine::Node* target) {
    if (!succeed) {
        KRMessageBox::showMsgBox(MSG_TYPE_TIP, "服务器还没有响应,请连接网络并稍后再试");
        return;
    }
    Json::Value reply;
    Json::CharReaderBuilder builder;
    std::string errors;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    if (!reader->parse(body.data(), body.data() + body.size(), &reply, &errors) || !reply.isObject()) {
        engine::Log::warn("MsgResponse: reply to %s is not JSON", tag.c_str());
        return;
    }
    if (tag != "Register") return;
    auto* scene = dynamic_cast<LoginScene*>(target);
    const Json::Value& info = reply["info"];
    if (reply["status"].asInt() == 1 && info.isObject()) {
        if (scene) scene->RegisterSuccess(info["uid"].asUInt(), info["gold"].asUInt());
        return;
    }
    const std::string text = info.isString() ? info.asString() : std::string();
    engine::Log::info("Register refused: %s", text.c_str());
    if (scene) scene->RegisterFaild(text);
}

void MsgReqRes::ReqChangeGold(int change, ChangeGoldType reason, int value, int amount) {
    engine::Log::info("ReqChangeGold change %d reason %d", change, static_cast<int>(reason));
    m_last = {change, static_cast<int>(reason), value, amount};
    ++m_requests;
}

void MsgReqRes::OnChangeGoldReply(bool accepted, int gold) {
    ConfigData* profile = ConfigData::GetInstance();
    if (!accepted) {
        profile->ChangeGoldFailed();
        return;
    }
    if (m_last.reason == REVIVE_GOLD) {
        profile->SetGold(static_cast<uint32_t>(gold < 0 ? 0 : gold));
        profile->SaveConfig();
        engine::NotificationCenter::getInstance().postNotification("useGoldToReviveSuccess");
    } else if (profile->getBuyGoldForRevive()) {
        profile->setBuyGoldForRevive(false);
        engine::NotificationCenter::getInstance().postNotification("onBuyGoldSuccess");
    } else {
        profile->ChangeGoldACK(gold);
    }
}
