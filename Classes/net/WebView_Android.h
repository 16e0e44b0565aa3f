// A layer that would show an HTML5 page through the host's web view (nothing creates it).
#pragma once

#include "engine/Layer.h"

#include <string>

class WebView_Android : public engine::Layer {
public:
    static WebView_Android* create() { return engine::createAutoreleased<WebView_Android>(); }

    // Hands the host the parameters, the page's frame (truncated to whole points) and the URL,
    // in this order; a missing step is logged and ends it.
    void showWebView(const std::string& url, float x, float y, float width, float height, bool flag,
                     const std::string& params);
    void updateURL(const std::string& url);
    void removeWebView() {}
};
