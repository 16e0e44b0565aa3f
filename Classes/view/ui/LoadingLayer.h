// The modal wait while one of the list server's XML lists is fetched: it dims the window, says
// that data is being fetched and swallows every touch (priority -129). It closes when either
// list arrives or when the player taps, which cancels the wait.
#pragma once

#include "engine/Layer.h"

#include <string>

class LoadingLayer : public engine::Layer {
public:
    static constexpr int kTouchPriority = -129;

    static LoadingLayer* create();
    ~LoadingLayer() override;
    bool init() override;

    // Starts the fetch; `loadName` is the notification the loader posts when the list arrives.
    void startLoadFile(const std::string& url, const std::string& loadName);
    // Either list arrived.
    void onLoadComplte(engine::Ref* object);
    // Closes the overlay: no touches, no observers, no parent.
    void destory();

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;
};
