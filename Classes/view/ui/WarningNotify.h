// A ready-made big warning across the window: the sign grows, bounces and shrinks while two
// strips slide apart, then the warning removes itself. Nothing in the battle shows it yet.
#pragma once

#include "engine/Sprite.h"

class WarningNotify : public engine::Sprite {
public:
    static WarningNotify* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    // End of the sign's run: the warning leaves its parent.
    void onWarnShow();

private:
    engine::WeakRef<engine::Sprite> m_pBigWarn;
    engine::WeakRef<engine::Sprite> m_pStripTop;
    engine::WeakRef<engine::Sprite> m_pStripBottom;
};
