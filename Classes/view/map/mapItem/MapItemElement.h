// A drop a killed enemy leaves: coins, battle points or a star. It flies to where it lands, waits
// to be picked, blinks in its last 2.7 s and fades, or flies off when picked; either way it then
// leaves the field and the map-item list.
#pragma once

#include "view/map/mapItem/MapItem.h"

#include <cstdint>

class MapItemElement : public MapItem {
public:
    enum ElementType { TYPE_SILVER = 1, TYPE_POINTS, TYPE_GREEN_STAR, TYPE_BLUE_STAR, TYPE_PURPLE_STAR,
                       TYPE_YELLOW_STAR, TYPE_NONE = 10 };
    static constexpr int kFlightTag = 90001;
    static constexpr int kFadeTag = 90002;
    static constexpr float kBlinkSeconds = 2.7f;

    static MapItemElement* create();

    void SetType(ElementType type) { m_eType = type; }
    ElementType GetType() const { return m_eType; }
    void SetNumber(int amount) { m_iNumber = amount; }
    int GetNumber() const { return m_iNumber; }
    void SetPicSpeed(float speed) { m_fPickSpeed = speed; }
    bool CanPick() const { return m_bCanPick != 0; }

    // Places the drop at `from` and flies it to `to`; it lies there for `lifetime` seconds.
    void Drop(const engine::Vec2& from, const engine::Vec2& to, float lifetime);
    // Flies a landed drop from `from` to `to` and removes it; nothing for a drop not pickable.
    void Pick(const engine::Vec2& from, const engine::Vec2& to);

    virtual void dropCallback();
    virtual void pickCallback();
    virtual void onDeadCallback();

private:
    ElementType m_eType = TYPE_NONE;
    int m_iNumber = 0;
    float m_fLifetime = 10;    // seconds
    float m_fDropSpeed = 500;  // units per second
    float m_fPickSpeed = 400;
    uint8_t m_bCanPick = 0;
};
