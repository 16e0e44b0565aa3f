// Stand-in for TalkingData's game-analytics kit as the game starts it: the session's start with
// the application key and channel, the verbose-log switch and the JNI hand-over. Nothing is sent
// anywhere; the session is kept in memory for the hosts and tests, and the key is never logged.
#pragma once

#include <string>

class TDCCTalkingDataGA {
public:
    struct Session {
        bool started = false;
        std::string appKey;
        std::string channel;
        bool verboseLog = false;
        void* javaVm = nullptr;
    };

    static void onStart(const std::string& appKey, const std::string& channel);
    static void setVerboseLogEnabled(bool enabled);
    // The load hook hands the kit the JavaVM (an opaque pointer here).
    static void setJavaVM(void* vm);

    static const Session& session();

private:
    static Session& state();
};
