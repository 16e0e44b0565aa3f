// An offered skill card (type 1) or a skill slot (type 2) of the pre-battle panel. A slot can be
// locked (the unbought third slot), which shows the purchase sign. Taps: a locked icon posts
// "clickThiredSkilSLot", a filled slot "removeChooseSKill" with its id, a card "touchSelectSkill".
#pragma once

#include "view/ui/SelectTouchSprite.h"
#include "vo/SkillIconVO.h"

class SkillIcon : public SelectTouchSprite {
public:
    enum SkillIconType { SKILL_ICON_CARD = 1, SKILL_ICON_SLOT = 2, SKILL_ICON_NONE = 3 };
    static constexpr float kCardDelOffset = 115;
    static constexpr float kSlotDelOffset = 90;

    // Null when the texture is missing.
    static SkillIcon* create(engine::Texture2D* emptyTexture, float delOffset);
    bool init(engine::Texture2D* emptyTexture, float delOffset);

    // With an entry (the icon takes its one reference): shows it, with a delete mark on a slot.
    // With null, on a slot: empties it and removes the first entry with its id from the battle
    // model's list.
    void setData(SkillIconVO* data, int type);
    SkillIconVO* getData() const { return m_pData.get(); }
    int getType() const { return m_eType; }
    void addCloseBtn();
    void removeCloseBtn();
    virtual void setLockState(bool locked);
    bool isLocked() const { return m_bLocked; }

protected:
    void onTapped() override;

private:
    int m_eType = SKILL_ICON_NONE;
    engine::RefPtr<SkillIconVO> m_pData;
    float m_fDelOffset = kSlotDelOffset;
    bool m_bLocked = false;
    engine::WeakRef<engine::Sprite> m_pCloseBtn;
    engine::WeakRef<engine::Sprite> m_pPortrait;
    engine::WeakRef<engine::Sprite> m_pLock;
    engine::RefPtr<engine::Texture2D> m_pEmptyTexture;
    engine::RefPtr<engine::Texture2D> m_pFilledTexture;
};
