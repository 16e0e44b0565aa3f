#include "platform/TDCCItem.h"

#include "engine/Analytics.h"

#include <string>

void TDCCItem::onUse(const char* item, int count) {
    engine::Analytics::getInstance().record({"TDCCItem.onUse", {{"item", item}, {"count", std::to_string(count)}}});
}
