#include "net/JLoader.h"

#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "model/GameModel.h"

JLoader* JLoader::GetInstance() {
    static JLoader s_instance;
    return &s_instance;
}

void JLoader::load(const std::string& url, const std::string& notification, engine::Node* overlay) {
    engine::Log::info("JLoader: %s", url.c_str());
    m_url = url;
    m_notification = notification;
    m_overlay.reset(overlay);
    ++m_requests;
}

void JLoader::deliver(engine::Array* exchangeList) {
    if (engine::Node* overlay = m_overlay.get()) overlay->removeFromParent();
    m_overlay.reset();
    const bool any = exchangeList && !exchangeList->empty();
    GameModel::GetInstance()->setExchangeList(exchangeList);
    if (any && !m_notification.empty()) engine::NotificationCenter::getInstance().postNotification(m_notification);
}
