// A transport for headless runs and tests: records every transfer and answers each one only when
// told to, so a test decides what the "server" says and when.
#pragma once

#include "engine/HttpTransport.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string_view>
#include <vector>

namespace engine {

class FakeHttpTransport : public HttpTransport {
public:
    // Blocks the worker until a reply is given (or the transfer is cancelled, or the fake closed).
    HttpResult perform(const HttpTransfer& transfer, HttpTransferControl& control) override;

    // Answers the oldest transfer not answered yet (also one that has not arrived yet).
    void respond(HttpResult result);
    void respond(long code, std::string_view body);
    // A reply that never arrived: transport failure with this error text.
    void fail(std::string_view error);
    // Fails every waiting and future transfer, so the client's worker can end.
    void close();

    // Every transfer seen so far, in arrival order.
    std::vector<HttpTransfer> transfers() const;
    // Blocks until `count` transfers have arrived or the timeout passes.
    bool waitForTransfers(std::size_t count, std::chrono::milliseconds timeout) const;

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::vector<HttpTransfer> m_transfers;
    std::deque<HttpResult> m_replies;
    bool m_closed = false;
};

}  // namespace engine
