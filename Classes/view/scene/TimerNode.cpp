/*
 * Ties a repeating scheduler callback to a node in the scene: SetScene comes first, then
 * StartScheduler, and StopScheduler undoes both the callback and the hanging.
 */
#include "view/scene/TimerNode.h"

#include "engine/Director.h"

namespace {
// Each timer uses this one key, so the target alone tells their callbacks apart.
const char* const kTimerKey = "TimerNode";
}

TimerNode* TimerNode::create() { return engine::createAutoreleased<TimerNode>(); }

void TimerNode::StartScheduler(Selector selector, engine::Ref* target, float interval, bool paused) {
    engine::Node* scene = m_pScene.get();
    if (!scene || !target) return;
    if (!getParent()) scene->addChild(this);
    engine::Director::getInstance()->getScheduler().schedule(target, kTimerKey, std::move(selector), interval,
                                                             engine::Scheduler::kRepeatForever, 0, paused);
    m_pTarget = target;
    m_bScheduled = true;
}

void TimerNode::StopScheduler() {
    engine::Node* scene = m_pScene.get();
    if (!scene) return;
    if (m_bScheduled) {
        if (engine::Ref* target = m_pTarget.get())
            engine::Director::getInstance()->getScheduler().unschedule(target, kTimerKey);
        m_bScheduled = false;
    }
    m_pTarget = nullptr;
    m_pScene = nullptr;
    // The members are already cleared here; the local pointer taken at the top still names the
    // node to leave.
    if (getParent() == scene) scene->removeChild(this, false);
}

void TimerNode::onExit() {
    m_pScene = nullptr;
    engine::Node::onExit();
}
