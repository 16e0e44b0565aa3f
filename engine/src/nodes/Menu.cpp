/*
 * Turns one touch at a time into the selection and activation of a menu item. ccTouchBegan picks
 * the item under the finger and starts tracking, ccTouchMoved shifts the selection as the finger
 * slides, and ccTouchEnded activates the item if the touch lifts over it. m_tracking and
 * m_selected carry the state between these calls, and stopTracking resets both. Two layout methods
 * centre the children on the menu's origin.
 */
#include "engine/Menu.h"

#include "engine/Director.h"
#include "engine/Touch.h"
#include "nodes/CreateWith.h"

namespace engine {

Menu* Menu::create() { return createWithArray({}); }

Menu* Menu::create(std::initializer_list<MenuItem*> items) { return createWithArray(std::vector<MenuItem*>(items)); }

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    return createWith<Menu>([&](Menu& menu) { return menu.initWithItems(items); });
}

bool Menu::init() { return initWithItems({}); }

bool Menu::initWithItems(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    const Size win = Director::getInstance()->getWinSize();
    setPosition({win.width / 2, win.height / 2});
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    // The index becomes the z order; a null entry is skipped but still uses its index, so {a,
    // null, b} gives z 0 and 2.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i]) addChild(items[i], int(i));
    setTouchEnabled(true);
    return true;
}

void Menu::registerWithTouchDispatcher() {
    Director::getInstance()->getTouchDispatcher().addTargetedDelegate(this, m_priority, true);
}

MenuItem* Menu::itemForTouch(Touch* touch) {
    for (const auto& child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        Vec2 local = item->convertToNodeSpace(touch->getLocation());
        if (Rect({}, item->getContentSize()).containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::ccTouchBegan(Touch* touch) {
    // While one touch is tracked, a second is refused, so m_selected belongs to a single finger.
    if (m_tracking || !m_enabled || !isVisibleInHierarchy() || !clipRectContains(touch->getLocation())) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    m_tracking = true;
    m_selected = item;
    item->selected();
    return true;
}

void Menu::ccTouchMoved(Touch* touch) {
    if (!m_tracking) return;
    MenuItem* item = itemForTouch(touch);
    // Null here means the finger is off every usable item; tracking goes on, so sliding back
    // selects again.
    if (item == m_selected.get()) return;
    if (MenuItem* old = m_selected.get()) old->unselected();
    m_selected = item;
    if (item) item->selected();
}

void Menu::stopTracking(MenuItem* item) {
    m_tracking = false;
    m_selected = nullptr;
    if (item) item->unselected();
}

void Menu::ccTouchEnded(Touch* touch) {
    if (!m_tracking) return;
    // The callback may release the menu or the item, so both are held until it returns. Tracking
    // stops before activate, which lets the callback find the menu idle.
    RefPtr<Menu> keep(this);
    RefPtr<MenuItem> item(m_selected.get());
    stopTracking(item.get());
    if (item && itemForTouch(touch) == item.get()) item->activate();
}

void Menu::ccTouchCancelled(Touch*) {
    if (m_tracking) stopTracking(m_selected.get());
}

void Menu::touchClaimsDropped() {
    if (m_tracking) stopTracking(m_selected.get());
}

void Menu::onExit() {
    if (m_tracking) stopTracking(m_selected.get());
    Layer::onExit();
}

void Menu::alignItemsVertically(float padding) {
    // Starting at -padding cancels the one gap too many that the loop adds. Heights 40 and 20 with
    // padding 10 give 70, so the centres land at 15 and -25.
    float height = -padding;
    for (const auto& child : getChildren()) height += child->getContentSize().height * child->getScaleY() + padding;
    float y = height / 2;
    for (const auto& child : getChildren()) {
        float h = child->getContentSize().height * child->getScaleY();
        child->setPosition({0, y - h / 2});
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontally(float padding) {
    float width = -padding;
    for (const auto& child : getChildren()) width += child->getContentSize().width * child->getScaleX() + padding;
    float x = -width / 2;
    for (const auto& child : getChildren()) {
        float w = child->getContentSize().width * child->getScaleX();
        child->setPosition({x + w / 2, 0});
        x += w + padding;
    }
}

}  // namespace engine
