// HttpResponse: what the transport brought back, tied to its request.
#include "engine/HttpResponse.h"

namespace engine {

HttpResponse::HttpResponse(HttpRequest* request, HttpResult result)
    : m_request(request), m_result(std::move(result)) {}

HttpResponse* HttpResponse::create(HttpRequest* request, HttpResult result) {
    auto* response = new HttpResponse(request, std::move(result));
    response->autorelease();
    return response;
}

}  // namespace engine
