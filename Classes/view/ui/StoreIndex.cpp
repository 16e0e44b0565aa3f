/*
 * Looks up entries of the model's exchange list by position or type; a list not there yet gives
 * null or an empty result.
 */
#include "view/ui/StoreIndex.h"

#include "model/GameModel.h"
#include "vo/ExchangeVO.h"

namespace storeindex {

// Null also for an element that is not an ExchangeVO.
ExchangeVO* entryAt(int position) {
    engine::Array* list = GameModel::GetInstance()->GetExchangeList();
    if (!list || position < 0 || static_cast<std::size_t>(position) >= list->count()) return nullptr;
    return dynamic_cast<ExchangeVO*>(list->at(static_cast<std::size_t>(position)));
}

// Returns indexes into the whole list, fit for entryAt: if entries 0 and 2 match and 1 does not,
// the result is 0, 2.
std::vector<int> shopPositions() {
    std::vector<int> positions;
    engine::Array* list = GameModel::GetInstance()->GetExchangeList();
    for (std::size_t i = 0; list && i < list->count(); ++i) {
        const ExchangeVO* entry = entryAt(static_cast<int>(i));
        if (entry && (entry->getType() == EXCHANGE_GOLD_FOR_MONEY || entry->getType() == EXCHANGE_SILVER_FOR_GOLD))
            positions.push_back(static_cast<int>(i));
    }
    return positions;
}

// With several entries of one type, the earliest in the list wins.
ExchangeVO* firstOfType(int type) {
    engine::Array* list = GameModel::GetInstance()->GetExchangeList();
    for (std::size_t i = 0; list && i < list->count(); ++i) {
        ExchangeVO* entry = entryAt(static_cast<int>(i));
        if (entry && entry->getType() == type) return entry;
    }
    return nullptr;
}

}  // namespace storeindex
