// The engine's services for headless tests, as HeadlessApp's companion: sounds go to a NullAudio
// stamped with the director's frame, HTTP to a FakeHttpTransport, analytics to a recorder, and
// host calls to an empty JNI registry. The destructor puts the defaults back.
#pragma once

#include "support/HeadlessApp.h"

#include "engine/AnalyticsRecorder.h"
#include "engine/FakeHttpTransport.h"
#include "engine/NullAudio.h"

#include <chrono>
#include <memory>
#include <string_view>

namespace testsupport {

class HeadlessServices {
public:
    explicit HeadlessServices(HeadlessApp& app);
    ~HeadlessServices();
    HeadlessServices(const HeadlessServices&) = delete;
    HeadlessServices& operator=(const HeadlessServices&) = delete;

    engine::NullAudio& audio() const { return *m_audio; }
    engine::FakeHttpTransport& http() const { return *m_http; }
    engine::AnalyticsRecorder& analytics() const { return *m_analytics; }

    // Answers the oldest unanswered request (waiting for it to be sent, within a bound) and runs
    // the frame that delivers the reply. False when no request came or no reply got through.
    bool respond(long code, std::string_view body);

private:
    HeadlessApp& m_app;
    engine::NullAudio* m_audio = nullptr;  // owned by engine::Audio
    std::shared_ptr<engine::FakeHttpTransport> m_http;
    std::shared_ptr<engine::AnalyticsRecorder> m_analytics;
    std::size_t m_answered = 0;
};

}  // namespace testsupport
