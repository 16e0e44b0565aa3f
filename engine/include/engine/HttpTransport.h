// The seam between HttpClient and whatever moves the bytes (libcurl, or a fake in tests).
// Everything here is plain data: the client's worker thread never touches reference-counted objects.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post };

// A snapshot of one request, taken on the main thread when it is sent.
struct HttpTransfer {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<char> body;
    std::vector<std::string> headers;   // "Name: value" lines
    double connectTimeout = 30.0;       // seconds
    double transferTimeout = 60.0;      // seconds, the whole transfer
    std::uint64_t maxBodyBytes = 0;     // 0: any size; a longer body fails the transfer unread
};

struct HttpResult {
    bool transportOk = false;           // the exchange completed (whatever the status code)
    long code = -1;                     // HTTP status, -1 when none was received
    std::vector<char> body;
    std::vector<std::string> headers;   // raw header lines as received
    std::string error;                  // transport error text, empty when transportOk
};

// Shared between the client and the transfer in progress.
class HttpTransferControl {
public:
    bool cancelled() const { return m_cancelled.load(); }
    void cancel() { m_cancelled = true; }
    // Transports report every chunk they receive; HttpClient::bytesReceived() reads the total.
    void addReceived(std::uint64_t bytes) { m_received += bytes; }
    std::uint64_t received() const { return m_received.load(); }

private:
    std::atomic<bool> m_cancelled{false};
    std::atomic<std::uint64_t> m_received{0};
};

class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    // Runs one transfer on the client's worker thread, one at a time. Should give up soon after
    // control.cancelled() turns true; the result of a cancelled transfer is discarded.
    virtual HttpResult perform(const HttpTransfer& transfer, HttpTransferControl& control) = 0;
};

}  // namespace engine
