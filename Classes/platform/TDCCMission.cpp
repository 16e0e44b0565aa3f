#include "platform/TDCCMission.h"

#include "engine/Analytics.h"

void TDCCMission::onBegin(const std::string& mission) {
    engine::Analytics::getInstance().record({"TDCCMission.onBegin", {{"mission", mission}}});
}

void TDCCMission::onCompleted(const std::string& mission) {
    engine::Analytics::getInstance().record({"TDCCMission.onCompleted", {{"mission", mission}}});
}

void TDCCMission::onFailed(const std::string& mission, const std::string& cause) {
    engine::Analytics::getInstance().record({"TDCCMission.onFailed", {{"mission", mission}, {"cause", cause}}});
}
