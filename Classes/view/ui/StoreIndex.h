// The store's view of the exchange list: the positions of its entries that the store sells
// (gold bars for money, silver for gold), and the first entry of a kind.
#pragma once

#include <vector>

class ExchangeVO;

namespace storeindex {

std::vector<int> shopPositions();
ExchangeVO* entryAt(int position);
// The first entry of the exchange kind, or null.
ExchangeVO* firstOfType(int type);

}  // namespace storeindex
