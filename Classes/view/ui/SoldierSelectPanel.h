// The pre-battle soldier panel: cards for the unlocked and upgraded soldiers and heroes, and five
// slots that mirror the battle model's soldier list. A card fills the first free slot; a filled
// slot, tapped, empties and the later ones move left.
#pragma once

#include "engine/Layer.h"
#include "engine/Sprite.h"

#include <vector>

class SoldierIcon;
class SoldierIconVO;
class SoldierUseIcon;

class SoldierSelectPanel : public engine::Layer {
public:
    // Null when an offered item's tables are incomplete.
    static SoldierSelectPanel* create();
    bool init() override;
    void onExit() override;

    // Observes the cards and slots, then slides in from the left in 0.3 s.
    void moveShow();
    // Slides out to the left in 0.3 s.
    void hide();

    void selectItemCallback(engine::Ref* object);
    void delSelectItem(engine::Ref* object);
    void addSelectItem(SoldierIconVO* entry);

    const std::vector<SoldierIcon*>& getCards() const { return m_cards; }
    SoldierUseIcon* getSlot(int index) const;
    engine::Sprite* getBackground() const { return m_pBackground.get(); }

private:
    bool addCard(int id, engine::Vec2 at);
    // Restores the battle model's list into the slots; an entry no card offers, a repeated kind,
    // or one beyond the last slot is dropped from the list.
    void restoreSelection();

    engine::RefPtr<engine::Sprite> m_pBackground;
    std::vector<SoldierIcon*> m_cards;  // children of the background
    std::vector<SoldierUseIcon*> m_slots;  // children of the panel, tags 0..4
};
