// Runs actions on nodes, one step per frame. Targets run in the order of their first action,
// their actions in run order; actions started during a pass begin in the next one. Target and
// action are retained during each step; between frames a target is held weakly.
#pragma once

#include "engine/Action.h"
#include "engine/Ref.h"
#include "engine/Ticks.h"

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

namespace engine {

class Node;

class ActionManager {
public:
    // Starts the action on the target now (start values captured); `paused` for off-stage nodes.
    void addAction(Action* action, Node* target, bool paused);
    // A stopped action counts as done.
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    // Every action of the target with this tag.
    void removeActionsByTag(int tag, Node* target);
    void removeAllActions();
    // The oldest running action with this tag, or nullptr.
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t numberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    // One step of every running action.
    void update(Ticks frameTicks);

private:
    struct Running {
        RefPtr<Action> action;
        uint64_t addedInPass;
    };
    struct Element {
        WeakRef<Node> target;
        const Node* key = nullptr;
        std::vector<Running> actions;
        bool paused = false;
    };
    Element* element(const Node* target);
    const Element* element(const Node* target) const;
    void compact();
    std::map<uint64_t, Element>::iterator compactElement(std::map<uint64_t, Element>::iterator it);
    void compactTarget(const Node* target);

    std::map<uint64_t, Element> m_elements;
    std::unordered_map<const Node*, uint64_t> m_order;
    uint64_t m_nextOrder = 0;
    uint64_t m_pass = 0;
    bool m_inPass = false;
};

}  // namespace engine
