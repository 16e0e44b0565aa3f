// One HTTP request: method, URL, tag, body, headers, timeouts and the reply callback.
#pragma once

#include "engine/HttpTransport.h"
#include "engine/Ref.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class HttpClient;
class HttpResponse;

class HttpRequest : public Ref {
public:
    using Callback = std::function<void(HttpClient*, HttpResponse*)>;

    // Autoreleased; GET with the default timeouts until told otherwise.
    static HttpRequest* create();

    void setMethod(HttpMethod method) { m_transfer.method = method; }
    HttpMethod method() const { return m_transfer.method; }
    void setUrl(std::string url) { m_transfer.url = std::move(url); }
    const std::string& url() const { return m_transfer.url; }
    void setTag(std::string tag) { m_tag = std::move(tag); }
    const std::string& tag() const { return m_tag; }
    // The body bytes as given (no terminating zero is added).
    void setBody(std::string_view bytes) { m_transfer.body.assign(bytes.begin(), bytes.end()); }
    const std::vector<char>& body() const { return m_transfer.body; }
    // "Name: value" lines.
    void setHeaders(std::vector<std::string> lines) { m_transfer.headers = std::move(lines); }
    const std::vector<std::string>& headers() const { return m_transfer.headers; }
    // Seconds; defaults 30 (connect) and 60 (whole transfer).
    void setConnectTimeout(double seconds) { m_transfer.connectTimeout = seconds; }
    double connectTimeout() const { return m_transfer.connectTimeout; }
    void setTransferTimeout(double seconds) { m_transfer.transferTimeout = seconds; }
    double transferTimeout() const { return m_transfer.transferTimeout; }
    // Bytes; 0 (the default) takes a body of any size. A longer one fails the transfer as soon as
    // it passes the limit, and no more of it is kept.
    void setMaxBodyBytes(std::uint64_t bytes) { m_transfer.maxBodyBytes = bytes; }
    std::uint64_t maxBodyBytes() const { return m_transfer.maxBodyBytes; }

    // The target is held weakly: once it is released the reply is dropped. A null target means
    // the callback does not depend on any object's life and is always called.
    void setResponseCallback(Ref* target, Callback callback);
    Ref* target() const { return m_target.get(); }
    // True when a target was given and it has been released since.
    bool targetExpired() const { return m_hasTarget && m_target.expired(); }
    const Callback& callback() const { return m_callback; }

    const HttpTransfer& transfer() const { return m_transfer; }

private:
    HttpRequest() = default;

    HttpTransfer m_transfer;
    std::string m_tag;
    WeakRef<Ref> m_target;
    bool m_hasTarget = false;
    Callback m_callback;
};

}  // namespace engine
