/*
 * Collects the gold packs from an XML store list by walking the "item" elements directly under its
 * root.
 */
#include "server/GoldPacks.h"

#include "server/Wire.h"

#include <tinyxml.h>

namespace korvath::server {

std::map<std::string, int> ReadGoldPacks(const std::filesystem::path& storeList) {
    std::map<std::string, int> packs;
    TiXmlDocument document;
    if (!document.LoadFile(storeList.c_str())) return packs;
    const TiXmlElement* root = document.RootElement();
    for (const TiXmlElement* item = root ? root->FirstChildElement("item") : nullptr; item;
         item = item->NextSiblingElement("item")) {
        const char* type = item->Attribute("type");
        const char* id = item->Attribute("id");
        const char* gold = item->Attribute("left");
        if (!type || !id || !gold || std::string_view(type) != "1") continue;
        // The `left` attribute holds the gold: type "1", id "a", left "500" gives a -> 500.
        // Amounts that do not parse or are not positive are skipped, and a repeated id keeps its
        // first amount.
        if (const auto amount = parseSigned(gold); amount && *amount > 0) packs.emplace(id, *amount);
    }
    return packs;
}

}  // namespace korvath::server
