#include "platform/TDCCTalkingDataGA.h"

#include "engine/Analytics.h"

TDCCTalkingDataGA::Session& TDCCTalkingDataGA::session() {
    static Session s_session;
    return s_session;
}

void TDCCTalkingDataGA::onStart(const std::string& appKey, const std::string& channel) {
    session().appKey = appKey;
    engine::Analytics::getInstance().record({"TDCCTalkingDataGA.onStart", {{"channel", channel}}});
}

void TDCCTalkingDataGA::setVerboseLogEnabled(bool enabled) { session().verboseLog = enabled; }

void TDCCTalkingDataGA::setJavaVM(void* vm) { session().javaVm = vm; }

const std::string& TDCCTalkingDataGA::startedAppKey() { return session().appKey; }

bool TDCCTalkingDataGA::isVerboseLogEnabled() { return session().verboseLog; }

void* TDCCTalkingDataGA::javaVM() { return session().javaVm; }
