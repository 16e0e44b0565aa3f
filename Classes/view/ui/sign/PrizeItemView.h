// One tile of the sign-in prize strip: the prize's picture on a base, greyed while the days fall
// short, stamped once claimed, with the days it needs below.
#pragma once

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "vo/PrizeItemVO.h"

class PrizeItemView : public engine::Sprite {
public:
    static PrizeItemView* create() { return engine::createAutoreleased<PrizeItemView>(); }
    bool init() override { return engine::Sprite::init(); }

    void initData(const engine::Size& size);
    void setData(PrizeItemVO* record);
    void updateView();
    void changeToReceived();
    // The base's shown width, cut to a whole number.
    int getWidth() const;
    int getHeight() const;
    PrizeItemVO* getData() const { return m_pData.get(); }
    bool hasShade() const { return m_pShade.get() != nullptr; }
    bool hasStamp() const { return m_pStamp.get() != nullptr; }
    engine::Label* getDaysLabel() const { return m_pDaysLabel.get(); }

private:
    engine::Sprite* addBase();
    void addStamp();

    engine::RefPtr<PrizeItemVO> m_pData;
    engine::WeakRef<engine::Sprite> m_pBottom;
    engine::WeakRef<engine::Sprite> m_pIcon;
    engine::WeakRef<engine::Sprite> m_pShade;
    engine::WeakRef<engine::Sprite> m_pStamp;
    engine::WeakRef<engine::Label> m_pDaysLabel;
    int m_iWidth = 0;
    int m_iHeight = 0;
};
