// A node that hangs itself on a given node while it drives a callback of any object on the
// engine's scheduler. The object, not the node, is the scheduler's key, so pausing or leaving
// nodes does not stop the callback; only StopScheduler does.
#pragma once

#include "engine/Node.h"

#include <functional>

class TimerNode : public engine::Node {
public:
    using Selector = std::function<void(float dt)>;

    static TimerNode* create();

    // The node to hang on.
    void SetScene(engine::Node* node) { m_pScene = node; }
    // Without a node to hang on, nothing. Otherwise adds itself to that node and calls `selector`
    // on `target` every `interval` seconds (paused from the start when `paused`).
    void StartScheduler(Selector selector, engine::Ref* target, float interval, bool paused);
    // Without a node, nothing. Otherwise stops the callback, leaves the node without cleanup and
    // forgets it; a second call does nothing.
    void StopScheduler();

    // Forgets the node, so stopping after the node it hangs on has left does nothing.
    void onExit() override;

private:
    engine::WeakRef<engine::Node> m_pScene;
    engine::WeakRef<engine::Ref> m_pTarget;
    bool m_bScheduled = false;
};
