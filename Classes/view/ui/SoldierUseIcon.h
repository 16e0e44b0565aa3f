// A soldier slot of the pre-battle panel: empty, or showing a chosen kind with its cost and a
// delete mark; a tap on a filled slot posts "removeChooseSoldier" with the kind's id.
#pragma once

#include "view/ui/SelectTouchSprite.h"
#include "vo/SoldierIconVO.h"

class SoldierUseIcon : public SelectTouchSprite {
public:
    // The touch area reaches this far beyond the right and top edges, over the delete mark.
    static constexpr float kTouchMargin = 30;

    // Null when the texture is missing.
    static SoldierUseIcon* create(engine::Texture2D* emptyTexture);
    bool init(engine::Texture2D* emptyTexture);

    // With an entry (the slot takes its one reference): shows it. With null: empties a filled
    // slot and removes the first entry with its id from the battle model's list.
    void setData(SoldierIconVO* data);
    SoldierIconVO* getData() const { return m_pData.get(); }
    void addCloseBtn();
    void removeCloseBtn();

protected:
    void onTapped() override;

private:
    engine::RefPtr<SoldierIconVO> m_pData;
    float m_fDelOffset = 90;
    engine::WeakRef<engine::Sprite> m_pPortrait;
    engine::WeakRef<engine::Sprite> m_pCloseBtn;
    engine::RefPtr<engine::Texture2D> m_pEmptyTexture;
    engine::RefPtr<engine::Texture2D> m_pFilledTexture;
};
