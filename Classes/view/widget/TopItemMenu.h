// The base of the game's two menus: a touch selects the last visible, enabled item under it in
// child order (the engine's menu takes the first), and the menu registers at its own priority.
#pragma once

#include "engine/Director.h"
#include "engine/Menu.h"

#include <initializer_list>
#include <vector>

template <class Derived, int Priority>
class TopItemMenu : public engine::Menu {
public:
    static constexpr int kTouchPriority = Priority;

    // Null when the items cannot be added.
    static Derived* create(std::initializer_list<engine::MenuItem*> items = {}) {
        auto* menu = new Derived();
        if (!menu->initWithItems(std::vector<engine::MenuItem*>(items))) {
            menu->release();
            return nullptr;
        }
        menu->autorelease();
        return menu;
    }

    void registerWithTouchDispatcher() override {
        engine::Director::getInstance()->getTouchDispatcher().addTargetedDelegate(this, Priority, true);
    }

protected:
    engine::MenuItem* itemForTouch(engine::Touch* touch) override {
        engine::MenuItem* found = nullptr;
        for (const auto& child : getChildren()) {
            auto* item = dynamic_cast<engine::MenuItem*>(child.get());
            if (!item || !item->isVisible() || !item->isEnabled()) continue;
            const engine::Vec2 local = item->convertToNodeSpace(touch->getLocation());
            if (engine::Rect({}, item->getContentSize()).containsPoint(local)) found = item;
        }
        return found;
    }
};
