// The touchable frame inside an offered soldier card: a tap posts "touchSelectSoldier" with the
// card's entry.
#pragma once

#include "view/ui/SelectTouchSprite.h"
#include "vo/SoldierIconVO.h"

class SoldierIconContainer : public SelectTouchSprite {
public:
    // Null when the texture is missing. The entry is the card's; the container does not hold it.
    static SoldierIconContainer* create(engine::Texture2D* texture, SoldierIconVO* data);
    bool initWidthTexture(engine::Texture2D* texture);

protected:
    void onTapped() override;

private:
    engine::WeakRef<SoldierIconVO> m_pData;
};
