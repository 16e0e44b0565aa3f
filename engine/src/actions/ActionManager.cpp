#include "engine/ActionManager.h"

#include "engine/Action.h"
#include "engine/Node.h"

#include <algorithm>

namespace engine {

ActionManager::Element* ActionManager::element(const Node* target) {
    auto it = m_order.find(target);
    return it == m_order.end() ? nullptr : &m_elements.at(it->second);
}

const ActionManager::Element* ActionManager::element(const Node* target) const {
    auto it = m_order.find(target);
    return it == m_order.end() ? nullptr : &m_elements.at(it->second);
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Element* e = element(target);
    if (e && !e->target.get()) {
        // A released node's address was reused: drop its leftovers.
        for (auto& r : e->actions) r.action->stop();
        e->actions.clear();
        e->target.reset(target);
    }
    if (!e) {
        const uint64_t order = m_nextOrder++;
        m_order[target] = order;
        e = &m_elements[order];
        e->target.reset(target);
        e->key = target;
        e->paused = paused;
    }
    RefPtr<Action> keep(action);
    e->actions.push_back({keep, m_inPass ? m_pass : 0});
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    RefPtr<Action> keep(action);
    Node* target = action->getTarget();
    if (Element* e = element(target)) {
        for (auto& r : e->actions) {
            if (r.action == action) action->stop();
        }
    }
    compactTarget(target);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* e = element(target);
    if (!e) return;
    auto actions = e->actions;
    for (auto& r : actions) r.action->stop();
    compactTarget(target);
}

void ActionManager::removeActionsByTag(int tag, Node* target) {
    Element* e = element(target);
    if (!e) return;
    auto actions = e->actions;
    for (auto& r : actions) {
        if (r.action->getTag() == tag) r.action->stop();
    }
    compactTarget(target);
}

void ActionManager::removeAllActions() {
    for (auto& [order, e] : m_elements) {
        auto actions = e.actions;
        for (auto& r : actions) r.action->stop();
    }
    if (!m_inPass) compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const Element* e = element(target);
    if (!e || !e->target.get()) return nullptr;
    for (const auto& r : e->actions) {
        if (r.action->getTag() == tag && !r.action->isDone()) return r.action.get();
    }
    return nullptr;
}

std::size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    const Element* e = element(target);
    if (!e || !e->target.get()) return 0;
    return static_cast<std::size_t>(
        std::count_if(e->actions.begin(), e->actions.end(), [](const Running& r) { return !r.action->isDone(); }));
}

void ActionManager::pauseTarget(Node* target) {
    if (Element* e = element(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* e = element(target)) e->paused = false;
}

void ActionManager::update(Ticks frameTicks) {
    m_inPass = true;
    ++m_pass;
    // std::map keeps iterators valid when targets are added meanwhile; erasure waits for compact().
    for (auto& [order, e] : m_elements) {
        if (e.paused) continue;
        RefPtr<Node> target(e.target.get());
        if (!target) continue;
        // Index loop: actions run meanwhile are appended and skipped by their pass stamp.
        for (std::size_t i = 0; i < e.actions.size(); ++i) {
            if (e.paused) break;
            if (e.actions[i].addedInPass == m_pass) continue;
            RefPtr<Action> action = e.actions[i].action;
            if (action->isDone()) continue;
            action->step(frameTicks);
            if (action->isDone() && action->getTarget()) action->stop();
        }
    }
    m_inPass = false;
    compact();
}

void ActionManager::compact() {
    for (auto it = m_elements.begin(); it != m_elements.end();) it = compactElement(it);
}

std::map<uint64_t, ActionManager::Element>::iterator ActionManager::compactElement(
    std::map<uint64_t, Element>::iterator it) {
    Element& e = it->second;
    std::erase_if(e.actions, [](const Running& r) { return r.action->isDone(); });
    if (!e.actions.empty() && e.target.get()) return std::next(it);
    for (auto& r : e.actions) r.action->stop();
    m_order.erase(e.key);
    return m_elements.erase(it);
}

void ActionManager::compactTarget(const Node* target) {
    if (m_inPass) return;
    if (auto o = m_order.find(target); o != m_order.end()) compactElement(m_elements.find(o->second));
}

}  // namespace engine
