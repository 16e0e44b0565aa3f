// FakeHttpTransport: scripted replies handed out in transfer order.
#include "engine/FakeHttpTransport.h"

namespace engine {

namespace {
// How often a waiting transfer looks at its cancel flag.
constexpr std::chrono::milliseconds kCancelPoll{10};
}  // namespace

// The transfer is recorded and announced before the wait starts, so waitForTransfers can see it
// while it is still unanswered.
HttpResult FakeHttpTransport::perform(const HttpTransfer& transfer, HttpTransferControl& control) {
    std::unique_lock lock(m_mutex);
    m_transfers.push_back(transfer);
    m_changed.notify_all();
    while (m_replies.empty() && !m_closed && !control.cancelled()) m_changed.wait_for(lock, kCancelPoll);
    HttpResult result;
    // A cancelled transfer takes no reply and leaves the queue to the next one. A reply already
    // queued is still handed out after close.
    if (!m_replies.empty() && !control.cancelled()) {
        result = std::move(m_replies.front());
        m_replies.pop_front();
        control.addReceived(result.body.size());
    } else {
        result.error = "transfer abandoned";
    }
    return result;
}

// Workers waiting for replies and tests waiting for arrivals share one condition variable, so all
// are woken and each checks its own condition.
void FakeHttpTransport::respond(HttpResult result) {
    std::lock_guard lock(m_mutex);
    m_replies.push_back(std::move(result));
    m_changed.notify_all();
}

void FakeHttpTransport::respond(long code, std::string_view body) {
    HttpResult result;
    result.transportOk = true;
    result.code = code;
    result.body.assign(body.begin(), body.end());
    respond(std::move(result));
}

// Unlike respond with a code, this leaves transportOk at its default.
void FakeHttpTransport::fail(std::string_view error) {
    HttpResult result;
    result.error = std::string(error);
    respond(std::move(result));
}

void FakeHttpTransport::close() {
    std::lock_guard lock(m_mutex);
    m_closed = true;
    m_changed.notify_all();
}

std::vector<HttpTransfer> FakeHttpTransport::transfers() const {
    std::lock_guard lock(m_mutex);
    return m_transfers;
}

// Returns true at once if enough transfers have already arrived, and false if the count is still
// short when the timeout ends.
bool FakeHttpTransport::waitForTransfers(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, timeout, [&] { return m_transfers.size() >= count; });
}

}  // namespace engine
