// A unit's or hero's call button picture. It renders its card (the unit's picture, the coin and
// the call cost on the empty slot) once into "soldier_<id>.png" and builds its four layers from
// that texture: a dark veil, the cooldown sweep, the bright card and the grey-out shown when the
// call is not possible. A hero has no cooldown; it is greyed while it stands on the field.
#pragma once

#include "view/ui/FightCallIcon.h"
#include "vo/SoldierIconVO.h"

#include <string>

class FightSoldierIcon : public FightCallIcon {
public:
    static constexpr float kEffectLifetime = 1.04f;

    static FightSoldierIcon* create();
    // Takes over the entry's reference, renders the card and builds the layers; ready at once.
    void setData(SoldierIconVO* entry);
    // The HUD accepted a call: the voice, then the cooldown (units only).
    void use();
    void onCdComplete();
    // After every battle-point change: `affordable` says whether the points pay the call.
    void setValid(bool affordable);
    void CDcompleteEffect();

    // The card's picture file in the writable folder, and its texture-cache key.
    static std::string CardFileName(int unitId);
    // The voice of a call of the unit (0: none); `draw` picks among the five common voices.
    static int CallVoice(int unitId, uint32_t draw);

    SoldierIconVO* getIconVO() const { return m_pIconVO.get(); }
    bool isHero() const;
    engine::Sprite* getCard() const { return m_pCard.get(); }
    engine::Sprite* getGreyOut() const { return m_pGreyOut.get(); }
    bool m_bReadyShown = false;

private:
    // The button as built so far, drawn once: its height grows by what the unit's picture
    // (`pictureHeight` tall, raised 20) stands above the slot.
    engine::Texture2D* renderCard(float pictureHeight);

    engine::RefPtr<SoldierIconVO> m_pIconVO;
    engine::WeakRef<engine::Sprite> m_pVeil;
    engine::WeakRef<engine::Sprite> m_pCard;
    engine::WeakRef<engine::Sprite> m_pGreyOut;
};
