// The game's table: the scaled list view over the engine's table view. The table scale stretches
// only the scrollable extent (cells stay at index x cell size), and the direction is the caller's
// instead of always vertical.
#pragma once

#include "view/widget/ScaledScrollView.h"

#include <optional>

class ScaledTableView : public ScaledScroll<engine::TableView> {
public:
    // Constructs, initialises with the container (null makes an empty one) and direction,
    // applies the scales and the tag, sets the data source and sizes the content.
    static ScaledTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize,
                                   engine::Node* container, engine::ScrollDirection direction, float sx, float sy,
                                   int tag);
    // Horizontal, no container, scales 1, tag -1.
    static ScaledTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize);

    // The table scales always; the view scales only when neither is negative.
    void SetMyViewScale(float sx, float sy);
    engine::Vec2 GetMyTableScale() const { return {m_fTableScaleX, m_fTableScaleY}; }
    void ContentMove(float dx, float duration) { ScrollContentMove(dx, duration); }

    // (n x w x scale x, h) horizontal, (w, h x n x scale y) vertical, (w, n x h x window h / 768)
    // both; a new direction resets the offset as the engine's table does.
    void updateContentSize() override;

private:
    float m_fTableScaleX = 1;
    float m_fTableScaleY = 1;
    std::optional<engine::ScrollDirection> m_sizedDirection;
};
