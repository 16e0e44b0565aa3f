// Stand-in until the list loader is built: remembers which list was asked for; the server
// link (or a test) delivers the parsed exchange list, which goes to the battle model.
#pragma once

#include "engine/Containers.h"
#include "engine/Node.h"

#include <string>

class JLoader {
public:
    static JLoader* GetInstance();

    // `overlay`, when given, is the waiting overlay to take down once the list has arrived.
    void load(const std::string& url, const std::string& notification, engine::Node* overlay = nullptr);
    // Takes the overlay down, hands the list to the battle model (taking over one reference)
    // and posts the pending notification when the list is not empty.
    void deliver(engine::Array* exchangeList);

    const std::string& pendingUrl() const { return m_url; }
    int requestCount() const { return m_requests; }

private:
    std::string m_url;
    std::string m_notification;
    engine::WeakRef<engine::Node> m_overlay;
    int m_requests = 0;
};
