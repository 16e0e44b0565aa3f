// A passive two-image button: its owner runs the touch, asks hitPoint and switches the images
// with down and up. Hits use the normal image's unscaled size, whatever setScale says.
#pragma once

#include "engine/Sprite.h"

#include <string>

class JButton : public engine::Node {
public:
    // Picture names without extension (".png" is appended); null when either picture is missing.
    static JButton* create(const std::string& normalImage, const std::string& pressedImage);
    bool init(const std::string& normalImage, const std::string& pressedImage);

    // `p` in the button's parent space (owners pass screen touches); see widget::anchoredRectContains.
    bool hitPoint(const engine::Vec2& p) const;
    void down();
    void up();
    bool isNormal() const;

    // Scale and anchor go to both images; the button node keeps scale 1 and its own anchor.
    void setScale(float scale) override;
    float getScale() const { return m_normal->getScale(); }
    void setAnchorPoint(const engine::Vec2& anchor) override;

private:
    engine::RefPtr<engine::Sprite> m_normal;
    engine::RefPtr<engine::Sprite> m_pressed;
};
