// An offered soldier or hero card: the frame (a hero's or a soldier's), the portrait, the call
// cost with its coin and the role badge. The card holds its entry.
#pragma once

#include "engine/Sprite.h"
#include "vo/SoldierIconVO.h"

class SoldierIcon : public engine::Sprite {
public:
    static SoldierIcon* create();
    // Takes the entry (the card adds its own reference) and builds the card.
    void setData(SoldierIconVO* data);
    void updateView();
    SoldierIconVO* getData() const { return m_pData.get(); }

    // The call cost on a card or slot picture `width` wide: the coin at a third of the width and
    // the digits from the middle + 10, both at height y.
    static void addCallCost(engine::Node* parent, float width, float y, int cost);

private:
    engine::RefPtr<SoldierIconVO> m_pData;
};
