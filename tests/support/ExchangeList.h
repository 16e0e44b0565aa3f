// The store's exchange list as the list loader leaves it for the battle model: packs in order,
// numbered from 1, handed over with one reference for `GameModel::setExchangeList` to adopt.
#pragma once

#include "engine/Containers.h"
#include "vo/ExchangeVO.h"

#include <initializer_list>

namespace testsupport {

struct Pack {
    int type;
    int amount;  // what the pack gives
    int price;
    int discount = 0;
};

inline engine::Array* ExchangeList(std::initializer_list<Pack> packs) {
    auto* list = new engine::Array();
    int id = 1;
    for (const Pack& pack : packs) {
        auto* entry = new ExchangeVO();
        entry->setType(pack.type);
        entry->setNumLeft(pack.amount);
        entry->setNumRight(pack.price);
        entry->setDiscount(pack.discount);
        entry->setID(id++);
        list->add(entry);
        entry->release();
    }
    return list;
}

}  // namespace testsupport
