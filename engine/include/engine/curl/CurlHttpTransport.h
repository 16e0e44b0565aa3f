// HttpClient's transport over libcurl's easy interface (engine_curl). GET follows at most five
// redirects, POST none; TLS peers and host names are verified.
#pragma once

#include "engine/HttpTransport.h"

namespace engine {

class CurlHttpTransport : public HttpTransport {
public:
    // Initialises libcurl once per process.
    CurlHttpTransport();
    HttpResult perform(const HttpTransfer& transfer, HttpTransferControl& control) override;
};

}  // namespace engine
