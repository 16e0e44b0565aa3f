// Stand-in for the analytics kit's item calls: "TDCCItem.onUse" events in the engine's sink.
#pragma once

class TDCCItem {
public:
    static void onUse(const char* item, int count);
};
