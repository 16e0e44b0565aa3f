// Stand-in until the scenes' network-wait overlay is built: it marks the list loader working,
// starts the load and closes (marking the loader idle) on either done notification.
#pragma once

#include "engine/Layer.h"

#include <string>

class LoadingLayer : public engine::Layer {
public:
    static LoadingLayer* create() { return engine::createAutoreleased<LoadingLayer>(); }
    ~LoadingLayer() override;

    // `name` is the done notification, "exchangeXmlOnLoad" or "cacheXMlOnLoad".
    void startLoadFile(const std::string& url, const std::string& name);

private:
    void destory();
};
