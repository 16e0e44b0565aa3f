/*
 * Runs the actions of nodes, with one Element per target found through m_byTarget. Each call of
 * update steps the actions of unpaused targets. Removing an action only stops it and lists its
 * element through changed; compact, at the end of a pass, erases stopped and finished actions and
 * the elements left empty. The lists therefore hold dead actions for a while, and lookups have to
 * skip them.
 */
#include "engine/ActionManager.h"

#include "engine/Action.h"
#include "engine/Node.h"

#include <algorithm>
#include <utility>

namespace engine {

ActionManager::Element* ActionManager::element(const Node* target) const {
    auto it = m_byTarget.find(target);
    return it == m_byTarget.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Element* e = element(target);
    // The paused argument counts only for a new element; one that exists keeps its own state.
    if (!e) {
        // Elements are held by pointer, so m_byTarget and the reference in update stay valid when
        // this vector grows.
        m_elements.push_back(std::make_unique<Element>());
        e = m_elements.back().get();
        e->target = target;
        e->key = target;
        e->paused = paused;
        m_byTarget[target] = e;
    }
    RefPtr<Action> keep(action);
    // An action added during pass 7 is stamped 7 and first stepped in pass 8; one added between
    // passes runs in the next.
    e->actions.push_back({keep, m_inPass ? m_pass : 0});
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    RefPtr<Action> keep(action);
    if (Element* e = element(action->getTarget())) {
        for (auto& r : e->actions) {
            if (r.action == action) action->stop();
        }
        changed(e);
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* e = element(target);
    if (!e) return;
    auto actions = e->actions;
    for (auto& r : actions) r.action->stop();
    changed(e);
}

void ActionManager::forgetTarget(Node* target) {
    Element* e = element(target);
    if (!e) return;
    for (auto& r : e->actions) r.action->stop();
    // The element stays in m_elements until compact, so its node pointer is cleared and the key
    // erased at once; a new node at the same address then gets its own element.
    e->target = nullptr;
    m_byTarget.erase(target);
    changed(e);
}

void ActionManager::removeActionsByTag(int tag, Node* target) {
    Element* e = element(target);
    if (!e) return;
    auto actions = e->actions;
    for (auto& r : actions) {
        if (r.action->getTag() == tag) r.action->stop();
    }
    changed(e);
}

void ActionManager::removeAllActions() {
    for (std::size_t i = 0; i < m_elements.size(); ++i) {
        auto actions = m_elements[i]->actions;
        for (auto& r : actions) r.action->stop();
        changed(m_elements[i].get());
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const Element* e = element(target);
    if (!e) return nullptr;
    for (const auto& r : e->actions) {
        if (r.action->getTag() == tag && !r.action->isDone()) return r.action.get();
    }
    return nullptr;
}

std::size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    const Element* e = element(target);
    if (!e) return 0;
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
    // Index loops: targets and actions added meanwhile are appended (and skipped by their stamp).
    for (std::size_t t = 0; t < m_elements.size(); ++t) {
        Element& e = *m_elements[t];
        if (e.paused || !e.target || e.target->isZombie()) continue;
        // A step may release the node or remove the action, so both are retained while in use.
        RefPtr<Node> target(e.target);
        for (std::size_t i = 0; i < e.actions.size(); ++i) {
            if (e.paused) break;
            if (e.actions[i].addedInPass == m_pass) continue;
            RefPtr<Action> action = e.actions[i].action;
            if (action->isDone()) continue;
            action->step(frameTicks);
            if (action->isDone()) {
                // An action stopped during its own step has no target any more; one that simply
                // ran out is stopped here.
                if (action->getTarget()) action->stop();
                changed(&e);
            }
        }
    }
    m_inPass = false;
    // Erasing waits until both loops have ended, because they walk the lists by index.
    if (!m_changedElements.empty()) compact();
}

void ActionManager::changed(Element* e) {
    // Compacting on every stop would make tearing down a big scene quadratic; the next pass does it.
    if (e->listedChanged) return;
    e->listedChanged = true;
    m_changedElements.push_back(e);
}

void ActionManager::compact() {
    bool emptied = false;
    for (Element* e : std::exchange(m_changedElements, {})) {
        e->listedChanged = false;
        std::erase_if(e->actions, [](const Running& r) { return r.action->isDone(); });
        if (e->actions.empty() || !e->target) {
            for (auto& r : e->actions) r.action->stop();
            // After forgetTarget the key is already erased, and the map may hold a new element for
            // a node at that address, which must stay.
            if (e->target) m_byTarget.erase(e->key);
            e->target = nullptr;
            e->actions.clear();
            emptied = true;
        }
    }
    if (emptied) {
        std::erase_if(m_elements, [](const std::unique_ptr<Element>& e) { return !e->target; });
    }
}

}  // namespace engine
