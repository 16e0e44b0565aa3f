// Stand-in for the analytics kit's item calls: "TDCCItem.onUse" and "TDCCItem.onPurchase" events in the engine's sink.
#pragma once

class TDCCItem {
public:
    static void onUse(const char* item, int count);
    static void onPurchase(const char* item, int count, double price);
};
