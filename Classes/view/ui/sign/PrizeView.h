// The strip under the sign-in calendar: the run of consecutive days on a banner and five prize
// tiles. A claimable tile claims its prize through the sign-in screen's server time.
#pragma once

#include "engine/Containers.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "view/ui/sign/PrizeItemView.h"

#include <vector>

class PrizeView : public engine::Sprite {
public:
    static constexpr int kTiles = 5;

    static PrizeView* CreateInstance();
    static PrizeView* GetInstance();
    static void DestoryInstance();

    bool init() override { return engine::Sprite::init(); }
    void initData(const engine::Size& size);
    engine::Size GetContentSize() const { return {static_cast<float>(m_iWidth), static_cast<float>(m_iHeight)}; }

    void setContinueDayInfo(const std::string& text);
    void addContinueDay();
    // Records in tile order; tiles past the last record keep what they show.
    void updatePrizeViews(engine::Array* records);
    void requestGetPrize(engine::MenuItemSprite* item);

    // The tile showing this record, or null.
    PrizeItemView* tileOf(const PrizeItemVO* record) const;
    // Tile i's normal look.
    PrizeItemView* tile(int index) const;
    engine::MenuItemSprite* tileItem(int index) const;
    engine::Label* getContinueLabel() const { return m_pContinueLabel.get(); }

private:
    engine::WeakRef<engine::Sprite> m_pBoard;
    engine::WeakRef<engine::Label> m_pContinueLabel;
    std::vector<engine::RefPtr<engine::MenuItemSprite>> m_pTiles;
    int m_iWidth = 0;
    int m_iHeight = 0;
};
