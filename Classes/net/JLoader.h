// Fetches the store list ("exchange_andriod.xml") or the activity list ("activitycache.xml")
// from the list server, fills the battle model and posts the load's done notification. Replies
// are taken only while the waiting overlay keeps the loader working.
#pragma once

#include "engine/HttpClient.h"
#include "engine/HttpResponse.h"
#include "engine/Ref.h"

#include <string>
#include <string_view>

class JLoader : public engine::Ref {
public:
    // Deeper documents are refused before they reach the parser (whose recursion they could exhaust).
    static constexpr int kMaxNesting = 32;

    static JLoader* GetInstance();

    void setWorking(bool working) { m_bWorking = working; }
    bool isWorking() const { return m_bWorking; }
    // GETs the URL; the load name (tag of the request) picks the parser of its reply.
    void startLoad(const std::string& url, const std::string& name);
    void onLoadComplte(engine::HttpClient* client, engine::HttpResponse* response);
    // Parses a list by its load name; true when the model changed and the notification went out.
    bool parseXml(std::string_view name, std::string_view body);

    const std::string& getLoadName() const { return m_pszLoadName; }

private:
    JLoader() = default;

    bool m_bWorking = false;
    std::string m_pszLoadName;
};
