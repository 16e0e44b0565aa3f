// A layer the player drags sideways within [minimum X, maximum X], with an optional fling: a
// swipe of more than 50 units carries it on by up to 300 units with an ease-sine-out move.
// It takes touches (priority 0, every touch that reaches it) between allowDrag and forbidDrag.
#pragma once

#include "engine/Action.h"
#include "engine/Layer.h"

#include <optional>

class JDragLayer : public engine::Layer {
public:
    static constexpr int kTouchPriority = 0;
    static constexpr int kDragHorizontal = 1;
    static constexpr int kFlingThreshold = 50;   // units the swipe must exceed
    static constexpr float kFlingDistance = 300;
    static constexpr float kFlingSeconds = 0.5f;

    static JDragLayer* create();
    ~JDragLayer() override;

    // The two unnamed values are stored and read by nothing.
    void setDragMode(int mode, bool fling, int rangeA, int rangeB, int minX, int maxX);
    // In mode 1 a minimum X of 0 becomes the X at which the layer's right edge meets the window's.
    void setDragRange();
    void allowDrag() { setTouchEnabled(true); }
    void forbidDrag() { setTouchEnabled(false); }
    int getMinX() const { return m_minX; }
    int getMaxX() const { return m_maxX; }
    bool isTouching() const { return m_bTouching; }
    // The running fling, or null.
    engine::Action* getFlingAction() const;

    void registerWithTouchDispatcher() override;
    void onEnter() override;
    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchMoved(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;
    void ccTouchCancelled(engine::Touch* touch) override;

private:
    enum class Direction { Right = 0, Left = 1 };

    void stopFling();

    int m_mode = kDragHorizontal;
    bool m_bFling = false;
    int m_rangeA = 0, m_rangeB = 0;
    int m_minX = 0, m_maxX = 0;
    bool m_bTouching = false;
    engine::Vec2 m_startPoint;
    // None until the drag's first horizontal move; a move without horizontal change keeps it.
    std::optional<Direction> m_direction;
    // Weak: the action manager owns the move and frees it when it ends.
    engine::WeakRef<engine::Action> m_flingAction;
};
