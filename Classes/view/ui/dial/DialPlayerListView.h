// The lottery's list of recent winners in the top-right corner, with the button to the player's
// own prizes.
#pragma once

#include "engine/Label.h"
#include "engine/Sprite.h"

#include <json/value.h>

#include <vector>

class DialPlayerListView : public engine::Sprite {
public:
    static constexpr float kRowStep = 60;

    static DialPlayerListView* create() { return engine::createAutoreleased<DialPlayerListView>(); }
    bool init() override;
    void setData(const Json::Value& reply);
    void onSelfInfoClick();

    engine::Sprite* getBackground() const { return m_pBg.get(); }
    const std::vector<engine::RefPtr<engine::Label>>& rows() const { return m_rows; }

private:
    engine::WeakRef<engine::Sprite> m_pBg;
    std::vector<engine::RefPtr<engine::Label>> m_rows;
};
