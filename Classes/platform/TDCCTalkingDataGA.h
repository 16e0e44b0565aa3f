// Stand-in for TalkingData's game-analytics kit as the game starts it. The start becomes the
// analytics event "TDCCTalkingDataGA.onStart" (with the channel) in the engine's sink; the
// application key is kept in memory only, since the sink may be a log file.
#pragma once

#include <string>

class TDCCTalkingDataGA {
public:
    static void onStart(const std::string& appKey, const std::string& channel);
    static void setVerboseLogEnabled(bool enabled);
    // The load hook hands the kit the JavaVM (an opaque pointer here).
    static void setJavaVM(void* vm);

    // What the kit was started with ("" before onStart).
    static const std::string& startedAppKey();
    static bool isVerboseLogEnabled();
    static void* javaVM();

private:
    struct Session {
        std::string appKey;
        bool verboseLog = false;
        void* javaVm = nullptr;
    };
    static Session& session();
};
