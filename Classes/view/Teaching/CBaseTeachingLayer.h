// Base of the three tutorial overlays. An overlay attaches itself to the layer of the screen it
// teaches and puts its pictures there: a dark backdrop with see-through holes over the control
// to use, the step's message, blinking arrows and invisible buttons that catch the taps.
#pragma once

#include "engine/Layer.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

// Turns every backslash-n pair into CR LF, in place (both are two bytes).
void ReplaceToNewline(std::string& text);

class CBaseTeachingLayer : public engine::Layer {
public:
    static constexpr int ms_ciBGMaskTag = 55688;
    static constexpr int ms_ciFontSize = 30;
    static constexpr int ms_ciBGItemZ = 900;
    static constexpr int ms_ciItemZ = 990;
    static constexpr int ms_ciMenuZ = 1000;
    static constexpr int ms_ciTownSceneTextStartID = 1;
    static constexpr int ms_ciTownSceneTextEndID = 10;
    static constexpr int ms_ciPrewarTextStartID = 101;
    static constexpr int ms_ciPrewarTextEndID = 102;
    static constexpr int ms_ciFightTextStartID = 201;
    static constexpr int ms_ciFightTextEndID = 207;
    static constexpr float ms_cfPracticeDis = 2560;
    static constexpr int ms_ciPracticeNums = 4;
    static constexpr int kDelayTag = 4001;
    static const char* const ms_cszFontName;
    static const char* const ms_cszBG;
    static const char* const ms_cszBGMask;
    static const char* const ms_cszBGShadowPng;
    static const char* const ms_cszArrowPng;
    static const char* const ms_cszLeftRightArrowPng;
    static const char* const ms_cszWarningPng;
    static const char* const ms_cszMsgBoxPng;
    static const char* const ms_cszFramePng;
    static const char* const kTapHintPng;

    // One spotlight hole: the mask's offset from the backdrop's centre (unscaled pixels) and the
    // scale the mask takes for it (none: its current scale).
    struct Hole {
        float x;
        float y;
        std::optional<engine::Vec2> scale;
    };

    ~CBaseTeachingLayer() override;

    // Attaches to `node` on the first call; every override calls this first.
    virtual bool TriggerTutorial(engine::Node* node);
    virtual bool RunStep(int step);
    virtual void ResetUIAsDefault() {}

    void onEnter() override;
    void onExit() override;

    engine::Label* AddMessageToArray(const std::string& text, const char* fontName, int fontSize);
    // The i-th message of the track, from 1; null when there is none.
    engine::Label* GetMessage(int i) const;
    engine::Node* GetScreenLayer() const { return m_pScreenLayer.get(); }
    int GetLastFinishedStep() const { return m_iLastFinishedStep; }
    // The step's backdrop on the screen layer (tag 55688), or null.
    engine::Node* GetBackdrop() const;
    engine::Menu* GetMenu() const { return m_pMenu.get(); }
    // The invisible buttons that take the step's taps: the whole-window continue button and the
    // frame button laid over the control a step points at (null where the overlay has none).
    engine::MenuItem* GetContinueButton() const { return m_pContinueBtn.get(); }
    engine::MenuItem* GetFrameButton() const { return m_pFrameBtn.get(); }
    // Where the backdrop shown now lets the screen through, in window points: the boxes of its
    // spotlight holes (none for a plain backdrop or none shown).
    const std::vector<engine::Rect>& GetSpotlightHoles() const { return m_vShownHoles; }
    // Where a step's message box goes: along the window's bottom, or along its top when the
    // control the step lights is at the bottom.
    enum class PanelPlace { Bottom, Top };
    // The window box of the message box drawn onto the backdrops (none before its pictures load).
    std::optional<engine::Rect> GetPanelBox() const;

protected:
    // Stores the screen layer, adds the overlay to it and takes the window size and scale; false
    // when already attached (the caller then builds nothing).
    bool Attach(engine::Node* node);
    // The backdrop, mask and message box (kept) and the blinking arrow (on the screen layer),
    // loaded while the default texture format is 32 bit.
    void LoadSpotlightPictures();
    // A picture on the screen layer at the item z, hidden; blinking when asked.
    engine::Sprite* AddPicture(const char* name, bool addExtension, bool blink);
    // An invisible button of `picture`, with the overlay's button opacity.
    engine::MenuItem* InvisibleButton(const char* picture, std::function<void()> callback);
    void AddMenu(std::initializer_list<engine::MenuItem*> items);
    // Labels of the track's messages first..last, hidden, on the screen layer.
    void BuildMessages(int first, int last);
    void ShowMessage(int i, float fadeSeconds);
    void HideMessages();
    void FadeOutMessage(int i);

    // The message box drawn onto the backdrop.
    engine::Sprite* PrepareBackdrop() const;
    // Keeps one prepared backdrop for every later spotlight (each preparation is one more
    // off-screen render); without it each spotlight prepares its own.
    void KeepPreparedBackdrop() { m_pPreparedBG = PrepareBackdrop(); }
    // The step's spotlight: the holes cut in the prepared backdrop and shown over the window
    // (faded in when asked); null when it cannot be shown.
    engine::Sprite* ShowSpotlight(std::initializer_list<Hole> holes, bool fadeIn);
    // The arrow turned by `rotation` degrees, placed at `at` and shown; faded in when asked.
    void ShowArrow(float rotation, const engine::Vec2& at, bool fadeIn = false);
    // The between-steps state of the pictures the base holds: tap hint, arrow, strips, extra and
    // frame buttons hidden, the continue button and the menu shown, and once a step has ended
    // every message hidden. Overlays call it from their ResetUIAsDefault.
    void ResetSharedPictures();
    // Unscaled sizes of the backdrop, the mask and the arrow pictures (zero when missing).
    engine::Size BgSize() const;
    engine::Size MaskSize() const;
    engine::Size ArrowSize() const;
    // The place of the message box (and of its message) for the backdrops prepared from now on.
    void SetPanelPlace(PanelPlace place) { m_ePanelPlace = place; }
    // `base` with the holes cut; the mask's scale is put back afterwards unless `keepMaskScale`.
    // The holes' boxes, for the picture stretched over the window, are kept with the picture.
    engine::Sprite* CutHoles(engine::Sprite* base, std::initializer_list<Hole> holes, bool keepMaskScale = false);
    // The window boxes of the holes of `picture`, when it is the last one cut.
    std::vector<engine::Rect> HolesOf(const engine::Sprite* picture) const;
    // Shows the picture stretched over the window at z 900, tag 55688, instead of the old one
    // (whose texture is released); faded in when asked.
    engine::Sprite* ShowBackdrop(engine::Sprite* picture, bool fadeIn);
    void RemoveBackdrop();
    void FadeIn(engine::Node* node, float seconds) const;
    // Runs `callback` after the step delay, on the overlay, tagged 4001.
    void RunDelayed(std::function<void()> callback);
    static void Blink(engine::Node* node, float stepDelay);
    void StretchToWindow(engine::Node* node) const;
    // Ends the step: records it as the last finished one (the track's own advance follows).
    void MarkStepFinished(int step) { m_iLastFinishedStep = step; }
    int RootScaledFontSize() const;

    engine::Size m_winSize;
    float m_fRootScale = 1;
    uint8_t m_cButtonOpacity = 0;
    PanelPlace m_ePanelPlace = PanelPlace::Bottom;
    float m_fMessageY = 0;  // a message's height in a box along the bottom
    float m_fStepDelay = 0.6f;
    int m_iLastFinishedStep = 0;
    engine::WeakRef<engine::Node> m_pScreenLayer;
    engine::WeakRef<engine::Menu> m_pMenu;
    engine::WeakRef<engine::MenuItem> m_pContinueBtn;
    engine::WeakRef<engine::MenuItem> m_pTopStrip;
    engine::WeakRef<engine::MenuItem> m_pBottomStrip;
    engine::WeakRef<engine::MenuItem> m_pExtraBtn;
    engine::WeakRef<engine::MenuItem> m_pFrameBtn;
    engine::RefPtr<engine::Sprite> m_pBG;
    engine::RefPtr<engine::Sprite> m_pBGMask;
    engine::RefPtr<engine::Sprite> m_pMsgBox;
    engine::WeakRef<engine::Sprite> m_pArrow;
    engine::WeakRef<engine::Sprite> m_pTapHint;
    std::vector<engine::RefPtr<engine::Label>> m_vMessages;

private:
    engine::RefPtr<engine::Sprite> m_pPreparedBG;
    engine::WeakRef<engine::Sprite> m_pLastCut;
    std::vector<engine::Rect> m_vLastCutHoles;
    std::vector<engine::Rect> m_vShownHoles;
};
