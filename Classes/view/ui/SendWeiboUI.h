// The microblog compose dialog: a board on the running scene with a pre-filled share text the
// player may edit (at most 140 characters, counted as UTF-8 characters), a random picture, and
// Close and Send. Send hands the picture number to the host, which reads the text with GetString.
#pragma once

#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/MenuItem.h"

#include <string>

class CursorTextField;

enum WeiBoType { WEIBO_SINA = 1, WEIBO_TENCENT = 2 };

class SendWeiboUI : public engine::Layer {
public:
    static constexpr int kMaxCharacters = 140;
    static constexpr int kTitleTag = 10;
    static constexpr int kCounterTag = 200;
    static constexpr int kPictureCount = 5;
    static constexpr int kTextFieldTouchPriority = -3;
    static const char* const UPDATE_NUMBER_EVENT;  // "UpdateWeiBoNumber"

    // Made on first use and kept for the run; never added to a scene itself.
    static SendWeiboUI* GetInstance();
    // The share texts; the first is also what an emptied text is sent as.
    static const std::string& shareText(int index);

    // Builds the hidden board on the running scene (closing an open one first); nothing without a scene.
    void InitDialog(WeiBoType kind);
    // Shows a built board and lets the text field take taps.
    void showDialog();
    // Keeps the field's text as the share text and removes the board.
    void closeDialog();
    // Refused (nothing happens) while the text is over 140 characters or no board is built.
    void OnSend();
    // Hides the picture and its remove button; the picture number sent stays the same.
    void closeImage();
    void ClearString();
    // Recounts the characters into the counter label: red below 0, else black.
    void UpdateCount();
    const std::string& GetString() const { return m_strShareText; }
    void destroyDialog() {}

    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchMoved(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;
    void ccTouchCancelled(engine::Touch* touch) override;
    void keyBackClicked() override;

    // For screens and tests.
    bool isBuilt() const { return m_bBuilt; }
    engine::Sprite* getBoard() const { return m_pBoard.get(); }
    CursorTextField* getTextField() const { return m_pTextField.get(); }
    engine::Sprite* getPicture() const { return m_pPicture.get(); }
    engine::Menu* getMenu() const { return m_pMenu.get(); }
    int getPictureNumber() const { return m_iPictureNumber; }
    int getTextNumber() const { return m_iTextNumber; }
    WeiBoType getKind() const { return m_eKind; }

private:
    SendWeiboUI() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    // Characters left under the limit for the field's current text.
    int remainingCharacters() const;
    engine::MenuItem* addButton(const char* picture, const char* caption, engine::Vec2 at, void (SendWeiboUI::*action)());

    engine::WeakRef<engine::Menu> m_pMenu;
    engine::WeakRef<engine::Sprite> m_pPicture;
    engine::WeakRef<engine::MenuItem> m_pRemovePicture;
    bool m_bMenuTouch = false;
    std::string m_strShareText;
    WeiBoType m_eKind = WEIBO_SINA;
    engine::WeakRef<CursorTextField> m_pTextField;
    bool m_bBuilt = false;
    int m_iPictureNumber = 1;
    engine::WeakRef<engine::Sprite> m_pBoard;
    int m_iTextNumber = 0;
};
