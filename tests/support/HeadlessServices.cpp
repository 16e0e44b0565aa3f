// HeadlessServices: installs the recording backends and puts the defaults back.
#include "support/HeadlessServices.h"

#include "engine/Audio.h"
#include "engine/HttpClient.h"
#include "engine/Jni.h"

namespace testsupport {

namespace {
// Generous for a loaded machine; a passing test never waits this long.
constexpr std::chrono::seconds kBound{30};
}  // namespace

HeadlessServices::HeadlessServices(HeadlessApp& app)
    : m_app(app),
      m_http(std::make_shared<engine::FakeHttpTransport>()),
      m_analytics(std::make_shared<engine::AnalyticsRecorder>()) {
    // The callback holds a reference to `app`, so the HeadlessApp has to outlive the installed
    // backend. The raw pointer is taken before the move hands ownership to engine::Audio.
    auto audio = std::make_unique<engine::NullAudio>([&app] { return app.frame(); });
    m_audio = audio.get();
    engine::Audio::getInstance().setBackend(std::move(audio));
    engine::HttpClient::getInstance().setTransport(m_http);
    engine::Analytics::setInstance(m_analytics);
    engine::jni::clearRegistry();
}

HeadlessServices::~HeadlessServices() {
    m_http->close();
    engine::HttpClient::getInstance().setTransport(nullptr);
    engine::Audio::getInstance().setBackend(nullptr);
    engine::Analytics::setInstance(nullptr);
    engine::jni::clearRegistry();
}

bool HeadlessServices::respond(long code, std::string_view body) {
    // Transfers are counted from the start, not per call: after two answers this waits for the
    // third request.
    if (!m_http->waitForTransfers(m_answered + 1, kBound)) return false;
    ++m_answered;
    m_http->respond(code, body);
    // The reply has to reach the client before the frame runs, or step() could pass with nothing
    // to deliver.
    if (!engine::HttpClient::getInstance().waitForReplies(1, kBound)) return false;
    m_app.step();
    return true;
}

}  // namespace testsupport
