// A two-image check box that takes its own touches (priority -130, asked before the message box)
// and calls its target back on every toggle, with itself as the argument.
#pragma once

#include "engine/Sprite.h"
#include "engine/TouchDelegate.h"

#include <functional>
#include <string>

class CustomCheckBox : public engine::Node, public engine::TargetedTouchDelegate {
public:
    static constexpr int kTouchPriority = -130;
    using Callback = std::function<void(engine::Node* checkBox)>;

    // Picture names without extension; null when either picture is missing. The callback is
    // dropped once the target is gone.
    template <class T>
    static CustomCheckBox* create(const std::string& backgroundImage, const std::string& selectedImage, T* target,
                                  void (T::*callback)(engine::Node*)) {
        return create(backgroundImage, selectedImage, target,
                      Callback([target, callback](engine::Node* box) { (target->*callback)(box); }));
    }
    static CustomCheckBox* create(const std::string& backgroundImage, const std::string& selectedImage,
                                  engine::Ref* target, Callback callback);
    bool init(const std::string& backgroundImage, const std::string& selectedImage, engine::Ref* target,
              Callback callback);

    bool isSelected() const { return m_selected->isVisible(); }
    // Neither calls the callback.
    void setSelected();
    void setUnSelected();
    void setScale(float scale) override;
    // Both images get the anchor (0, 0), whatever is passed.
    void SetAnchorPoint(const engine::Vec2& ignored);
    const engine::Size& getCheckBoxContentSize() const { return m_background->getContentSize(); }
    void callBack();

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch) override;
    // Toggles and calls back wherever the claimed touch is lifted.
    void ccTouchEnded(engine::Touch* touch) override;

private:
    engine::RefPtr<engine::Sprite> m_background;
    engine::RefPtr<engine::Sprite> m_selected;
    engine::WeakRef<engine::Ref> m_target;
    Callback m_callback;
    bool m_touched = false;
};
