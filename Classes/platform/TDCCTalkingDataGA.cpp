#include "platform/TDCCTalkingDataGA.h"

#include "engine/Log.h"

TDCCTalkingDataGA::Session& TDCCTalkingDataGA::state() {
    static Session s_session;
    return s_session;
}

void TDCCTalkingDataGA::onStart(const std::string& appKey, const std::string& channel) {
    state().started = true;
    state().appKey = appKey;
    state().channel = channel;
    engine::Log::info("TalkingData: session started on channel %s", channel.c_str());
}

void TDCCTalkingDataGA::setVerboseLogEnabled(bool enabled) { state().verboseLog = enabled; }

void TDCCTalkingDataGA::setJavaVM(void* vm) { state().javaVm = vm; }

const TDCCTalkingDataGA::Session& TDCCTalkingDataGA::session() { return state(); }
