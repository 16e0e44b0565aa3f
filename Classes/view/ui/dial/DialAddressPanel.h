// The postal form for a physical lottery prize: seven fields edited one at a time by a single
// text field that the jump button moves on, lifting the form 50 units a step so the field stays
// above the keyboard. Accepted details go to the lottery model, which posts them for each
// physical prize; the form refreshes the own-prize list first, so a prize just won is included.
#pragma once

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"
#include "engine/TextField.h"

#include <array>
#include <string>

class DialAddressPanel : public engine::Layer {
public:
    static constexpr int kFields = 7;
    static constexpr float kStep = 50;
    struct Field {
        const char* key;     // user-default key
        engine::Vec2 at;     // label position on the board
        const char* prompt;  // shown before the value
        const char* missing; // the message when a required field is empty, or null
    };
    static const std::array<Field, kFields> kFieldTable;

    static DialAddressPanel* create() { return engine::createAutoreleased<DialAddressPanel>(); }
    bool init() override;
    void onEnter() override;
    void onKRBoxOkClick();
    void onJumpBtnClick();
    void onOkBtnClick();
    void onCloseBtnClick();
    void reSetPos();
    void destory();
    // A panel that leaves with its screen (or the scene) stops taking touches.
    void onExit() override;
    bool ccTouchBegan(engine::Touch*) override { return true; }
    // The own-prize list the form asked for arrived: the details can now be posted.
    void onSelfPrizesLoaded(bool anyPrize);

    // A field's text with its prompt taken off and the blanks around it trimmed.
    static std::string valueOf(int field, const std::string& text);
    engine::TextField* getTextField() const { return m_pTextField.get(); }
    engine::Label* getLabel(int field) const { return m_labels[static_cast<std::size_t>(field)].get(); }
    int getFieldIndex() const { return m_iFieldIndex; }
    engine::Sprite* getBackground() const { return m_pBg.get(); }
    bool isSubmitting() const { return m_bSubmitting; }

private:
    void placeField();

    engine::WeakRef<engine::Sprite> m_pBg;
    engine::WeakRef<engine::MenuItemImage> m_pCloseItem;
    engine::Vec2 m_closePoint;
    engine::WeakRef<engine::TextField> m_pTextField;
    engine::WeakRef<engine::Sprite> m_pCursor;
    std::array<engine::RefPtr<engine::Label>, kFields> m_labels;
    int m_iFieldIndex = 0;
    bool m_bSubmitting = false;
};
