// The reply to one HttpRequest, handed to its callback on the main thread.
#pragma once

#include "engine/HttpRequest.h"
#include "engine/HttpTransport.h"
#include "engine/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class HttpResponse : public Ref {
public:
    // Autoreleased.
    static HttpResponse* create(HttpRequest* request, HttpResult result);

    HttpRequest* request() const { return m_request.get(); }
    const std::string& tag() const { return m_request->tag(); }
    // HTTP status, -1 when no reply came.
    long code() const { return m_result.code; }
    // True only when the transfer completed and the status is 200.
    bool succeed() const { return m_result.transportOk && m_result.code == 200; }
    const std::vector<char>& body() const { return m_result.body; }
    std::string_view bodyText() const { return {m_result.body.data(), m_result.body.size()}; }
    const std::vector<std::string>& headers() const { return m_result.headers; }
    // The transport's error text; empty when the exchange completed.
    const std::string& errorText() const { return m_result.error; }

private:
    HttpResponse(HttpRequest* request, HttpResult result);

    RefPtr<HttpRequest> m_request;
    HttpResult m_result;
};

}  // namespace engine
