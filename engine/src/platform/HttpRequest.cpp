// HttpRequest: a plain description of one request, filled on the main thread.
#include "engine/HttpRequest.h"

namespace engine {

HttpRequest* HttpRequest::create() {
    auto* request = new HttpRequest();
    request->autorelease();
    return request;
}

void HttpRequest::setResponseCallback(Ref* target, Callback callback) {
    m_target.reset(target);
    m_hasTarget = target != nullptr;
    m_callback = std::move(callback);
}

}  // namespace engine
