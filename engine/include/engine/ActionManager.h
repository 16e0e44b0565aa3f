// Runs actions on nodes, one step per frame. Targets run in the order of their first action,
// their actions in run order; actions started during a pass begin in the next one. Target and
// action are retained during each step. Between frames the manager does not own its targets:
// a node's destructor removes it (forgetTarget), and a node released during the frame is
// skipped from then on.
#pragma once

#include "engine/Action.h"
#include "engine/Ref.h"
#include "engine/Ticks.h"

#include <cstdint>
#include <memory>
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
    // The node is being destroyed: its actions stop and its entry is dropped at once.
    void forgetTarget(Node* target);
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
        Node* target = nullptr;  // null once forgotten
        const Node* key = nullptr;
        std::vector<Running> actions;
        bool paused = false;
        bool listedChanged = false;  // in m_changedElements
    };
    Element* element(const Node* target) const;
    // The element's finished actions (and the element, once empty) are dropped at the end of
    // the next pass; only changed elements are looked at.
    void changed(Element* e);
    void compact();

    // In order of each target's first action; unique_ptr keeps elements in place while the
    // vector grows during a pass.
    std::vector<std::unique_ptr<Element>> m_elements;
    std::unordered_map<const Node*, Element*> m_byTarget;
    uint64_t m_pass = 0;
    bool m_inPass = false;
    std::vector<Element*> m_changedElements;
};

}  // namespace engine
