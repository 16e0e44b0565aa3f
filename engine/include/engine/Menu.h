// A layer of menu items that claims touches (targeted, swallowing, priority -128 unless given).
// It starts at the window centre. A press selects the item under it, moving re-picks, release
// on the pressed item activates it, a cancel unselects without firing.
#pragma once

#include "engine/Layer.h"
#include "engine/MenuItem.h"

#include <initializer_list>
#include <vector>

namespace engine {

class Menu : public Layer {
public:
    static constexpr int kDefaultPriority = -128;
    static constexpr float kDefaultPadding = 5;

    static Menu* create();
    static Menu* create(std::initializer_list<MenuItem*> items);
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    bool init() override;
    bool initWithItems(const std::vector<MenuItem*>& items);

    // Takes effect at the next registration (on enter).
    void setHandlerPriority(int priority) { m_priority = priority; }
    int getHandlerPriority() const { return m_priority; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    bool isTracking() const { return m_tracking; }

    // Stacks the items top to bottom (or left to right) around the menu's origin.
    void alignItemsVertically(float padding = kDefaultPadding);
    void alignItemsHorizontally(float padding = kDefaultPadding);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(Touch* touch) override;
    void ccTouchMoved(Touch* touch) override;
    void ccTouchEnded(Touch* touch) override;
    void ccTouchCancelled(Touch* touch) override;
    // Unregistered mid-press: unselects, so the menu claims again once re-registered.
    void touchClaimsDropped() override;
    void onExit() override;

protected:
    // The item under the touch: the first child in draw order that is visible, enabled and
    // contains the point (edges inclusive). Derived menus may pick differently.
    virtual MenuItem* itemForTouch(Touch* touch);

private:
    void stopTracking(MenuItem* item);

    int m_priority = kDefaultPriority;
    bool m_enabled = true;
    bool m_tracking = false;
    WeakRef<MenuItem> m_selected;
};

}  // namespace engine
