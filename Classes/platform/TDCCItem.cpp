#include "platform/TDCCItem.h"

#include "engine/Analytics.h"

#include <cstdio>
#include <string>

void TDCCItem::onUse(const char* item, int count) {
    engine::Analytics::getInstance().record({"TDCCItem.onUse", {{"item", item}, {"count", std::to_string(count)}}});
}

void TDCCItem::onPurchase(const char* item, int count, double price) {
    char priceText[32];
    std::snprintf(priceText, sizeof priceText, "%g", price);
    engine::Analytics::getInstance().record(
        {"TDCCItem.onPurchase", {{"item", item}, {"count", std::to_string(count)}, {"price", priceText}}});
}
