// Stand-in for the analytics kit's mission calls: "TDCCMission.onBegin", ".onCompleted" and
// ".onFailed" events in the engine's sink.
#pragma once

#include <string>

class TDCCMission {
public:
    static void onBegin(const std::string& mission);
    static void onCompleted(const std::string& mission);
    static void onFailed(const std::string& mission, const std::string& cause);
};
