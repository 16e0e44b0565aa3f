// Stand-in until the scenes' network-wait overlay is built: it hands a list download to the
// list loader, which takes the overlay down and posts the given notification when the list
// has been parsed.
#pragma once

#include "engine/Layer.h"

#include <string>

class LoadingLayer : public engine::Layer {
public:
    static LoadingLayer* create() { return engine::createAutoreleased<LoadingLayer>(); }

    // Starts loading `url`; `notification` is posted once the list is in the battle model.
    void startLoadFile(const std::string& url, const std::string& notification);
};
