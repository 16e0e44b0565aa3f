#include "net/JLoader.h"

#include "app/GameConfig.h"
#include "engine/Containers.h"
#include "engine/HttpRequest.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Utf8.h"
#include "model/GameModel.h"
#include "tools/XMLDoc.h"
#include "tools/XMLElement.h"
#include "vo/ExchangeVO.h"

#include <cstdlib>

namespace {

// Element nesting of the text, counted without parsing; stops counting past the limit.
bool nestedDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '<') continue;
        const char next = text[i + 1];
        if (next == '?' || next == '!') continue;
        if (next == '/') {
            if (depth > 0) --depth;
            continue;
        }
        const std::size_t close = text.find('>', i);
        if (close == std::string_view::npos) break;
        if (text[close - 1] != '/' && ++depth > limit) return true;
        i = close;
    }
    return false;
}

bool load(tools::XMLDoc& document, std::string_view body) {
    // The parser trusts UTF-8 lead bytes and would read past the end of a cut sequence.
    if (!engine::utf8::isValid(body) || body.find('\0') != std::string_view::npos) {
        engine::Log::warn("JLoader: a list that is not UTF-8 text is refused");
        return false;
    }
    if (nestedDeeperThan(body, JLoader::kMaxNesting)) {
        engine::Log::warn("JLoader: a list nested deeper than %d levels is refused", JLoader::kMaxNesting);
        return false;
    }
    return document.loadFromXML(std::string(body)) && !document.getRoot().isNull();
}

int number(const tools::XMLElement& element, const char* name) {
    return std::atoi(element.getAttribute(name).c_str());
}

bool parseExchange(std::string_view body) {
    tools::XMLDoc document;
    if (!load(document, body)) return false;
    engine::Array* list = engine::Array::create();
    for (tools::XMLElement child = document.getRoot().firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.name() != "item") continue;
        auto* entry = new ExchangeVO();
        const int type = number(child, "type");
        // An entry of an unknown kind keeps type 0, which no screen offers.
        if (type >= EXCHANGE_GOLD_FOR_MONEY && type <= EXCHANGE_THIRD_SKILL_SLOT) entry->setType(type);
        entry->setNumLeft(number(child, "left"));
        entry->setNumRight(number(child, "right"));
        if (type == EXCHANGE_GOLD_FOR_MONEY) {
            entry->setProductID(child.getAttribute("productID"));
            entry->setID(number(child, "id"));
        }
        if (type == EXCHANGE_CHARGING_BOX || type == EXCHANGE_SUPPLY_CRATE) entry->setDiscount(number(child, "discount"));
        list->add(entry);
        entry->release();
    }
    if (list->empty()) return false;
    list->retain();  // the model takes over this reference
    GameModel::GetInstance()->setExchangeList(list);
    engine::NotificationCenter::getInstance().postNotification(GameConfig::EXCHANGE_XML_ON_LOAD);
    return true;
}

bool parseActivity(std::string_view body) {
    tools::XMLDoc document;
    if (!load(document, body)) return false;
    GameModel* model = GameModel::GetInstance();
    for (tools::XMLElement child = document.getRoot().firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.name() != "open") continue;
        model->setActivityInfo(child.getAttribute("info").c_str());
        model->setActivityIsOpen(child.value() == "1");
    }
    engine::NotificationCenter::getInstance().postNotification(GameConfig::CACHE_XML_ON_LOAD);
    return true;
}

}  // namespace

JLoader* JLoader::GetInstance() {
    static JLoader* s_instance = new JLoader();
    return s_instance;
}

void JLoader::startLoad(const std::string& url, const std::string& name) {
    m_pszLoadName = name;
    engine::Log::info("url:%s", url.c_str());
    engine::HttpRequest* request = engine::HttpRequest::create();
    request->setMethod(engine::HttpMethod::Get);
    request->setUrl(url);
    request->setTag(name);
    request->setResponseCallback(nullptr, [](engine::HttpClient* client, engine::HttpResponse* response) {
        JLoader::GetInstance()->onLoadComplte(client, response);
    });
    engine::HttpClient::getInstance().send(request);
}

void JLoader::onLoadComplte(engine::HttpClient* /*client*/, engine::HttpResponse* response) {
    if (!m_bWorking || !response) return;
    // A transfer cut off after its 200 status hands over only part of the list.
    if (!response->succeed()) {
        engine::Log::info("Error: JLoader load error");
        return;
    }
    // Each reply is parsed by its own load name, so overlapping loads cannot be mixed up.
    parseXml(response->tag(), response->bodyText());
}

bool JLoader::parseXml(std::string_view name, std::string_view body) {
    if (name == GameConfig::EXCHANGE_XML_ON_LOAD) return parseExchange(body);
    // The overlay names the activity load by its notification, the list by its file.
    if (name == GameConfig::ACTIVITY_CACHE || name == GameConfig::CACHE_XML_ON_LOAD) return parseActivity(body);
    return false;
}
