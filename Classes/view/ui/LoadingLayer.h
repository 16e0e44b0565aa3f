// Stand-in until the scenes' network-wait overlay is built: it hands a list download to the
// list loader and posts the given notification when the list has been parsed.
#pragma once

#include "engine/Ref.h"

#include <string>

class LoadingLayer : public engine::Ref {
public:
    static LoadingLayer* create() { return engine::createAutoreleased<LoadingLayer>(); }
    bool init() { return true; }

    // Starts loading `url`; `notification` is posted once the list is in the battle model.
    void startLoadFile(const std::string& url, const std::string& notification);
};
