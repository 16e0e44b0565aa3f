// The game's list view: the engine's scroll view laid out in the 1024 x 768 design space and
// stretched to the window. The view scale divides the lowest content offset; the tag goes out with
// "playScrollViewSound" on every accepted touch; can-move lets the tutorial freeze a list; every
// relocation posts the offset before clamping as "setConfigDataMapPos" (a Boxed<Vec2>, valid only
// during the post); a horizontal 4-unit dead zone keeps a shaky tap a tap, whatever the direction.
// Written once for both bases so the table view gets the same additions.
#pragma once

#include "engine/ScrollView.h"
#include "engine/TableView.h"

template <class Base>
class ScaledScroll : public Base {
public:
    static constexpr int kDeadZone = 4;  // whole units of sideways finger travel ignored
    static constexpr const char* kSoundNotice = "playScrollViewSound";
    static constexpr const char* kPositionNotice = "setConfigDataMapPos";

    void SetScrollViewCanMove(bool canMove) { m_bCanMove = canMove; }
    bool GetScrollViewCanMove() const { return m_bCanMove; }
    void SetScrollViewTag(int tag) { m_iTag = tag; }
    int GetScrollViewTag() const { return m_iTag; }
    // Both scales are taken only when neither is negative.
    void SetMySViewScale(float sx, float sy);
    engine::Vec2 GetMySViewScale() const { return {m_fViewScaleX, m_fViewScaleY}; }
    bool IsMoveRunning() const { return m_bMoveRunning; }

    // Slides the content horizontally by dx over `duration`; ignored while a slide runs.
    void ScrollContentMove(float dx, float duration);
    void ScrollWithMoveDo();
    void ScrollAfterMoveDo();

    engine::Vec2 minContainerOffset() const override;
    void relocateContainer(bool animated) override;
    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchMoved(engine::Touch* touch) override;

private:
    float m_fViewScaleX = 1;
    float m_fViewScaleY = 1;
    int m_iTag = -1;
    bool m_bCanMove = true;
    bool m_bMoveRunning = false;
};

class ScaledScrollView : public ScaledScroll<engine::ScrollView> {
public:
    static ScaledScrollView* create(const engine::Size& viewSize, engine::Node* container = nullptr);
};

extern template class ScaledScroll<engine::ScrollView>;
extern template class ScaledScroll<engine::TableView>;
