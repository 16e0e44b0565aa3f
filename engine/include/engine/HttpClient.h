// Asynchronous HTTP: requests run one at a time, in send order, on one worker thread; every reply
// is delivered on the main thread through MainThread (step 1 of the frame), exactly once, in send
// order. A cancelled request, or one whose target was released, delivers nothing.
#pragma once

#include "engine/HttpRequest.h"
#include "engine/HttpTransport.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {

class HttpClient {
public:
    // Without a transport every request fails with code -1 and the error "no HTTP transport".
    explicit HttpClient(std::shared_ptr<HttpTransport> transport = nullptr);
    // Cancels everything outstanding and waits for the transfer in progress to give up.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The process-wide client the game uses; the host installs its transport.
    static HttpClient& getInstance();

    // Used from the next transfer on.
    void setTransport(std::shared_ptr<HttpTransport> transport);

    // Main thread. The client retains the request until its reply is delivered or it is cancelled.
    void send(HttpRequest* request);
    // Main thread. No callback afterwards, even when the reply has already arrived.
    void cancel(HttpRequest* request);
    void cancelByTag(std::string_view tag);
    void cancelAllForTarget(const Ref* target);
    void cancelAll();

    // Requests sent and neither delivered nor cancelled yet.
    std::size_t pendingCount() const;
    // Bytes received so far by the current (or last) transfer; any thread.
    std::uint64_t bytesReceived() const;
    // Blocks until at least `count` replies wait for delivery on the main thread, or the timeout
    // passes; true when they do. For tests and the headless harness, which step frames after it.
    bool waitForReplies(std::size_t count, std::chrono::milliseconds timeout) const;

private:
    struct Core;
    std::shared_ptr<Core> m_core;
};

}  // namespace engine
