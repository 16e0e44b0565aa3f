// A chapter's comic, full screen over the town: the page pictures fade in one by one, each
// followed by a caption in the box at the bottom, with or without the speaker's portrait. A tap
// (relayed by the town to skip) ends the current stage at once; the skip button ends the comic.
#pragma once

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "view/story/BattleCartoonScript.h"

#include <vector>

class BattleCartoonView : public engine::Layer {
public:
    static constexpr float kFadeSeconds = 1.0f;
    static constexpr int kHoldSeconds = 3;

    static BattleCartoonView* create();

    void setCartoon(int index) { m_iCartoon = index; }
    void onEnter() override;
    void draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld) override;

    // The tap: finishes the current stage and starts the next one.
    void skip();
    // The skip button: ends the comic.
    void destory();
    void onBat_page_complete();

    // The number of the stage playing, 0 when none.
    int stage() const { return m_iStage; }
    bool isCaptionStage() const;
    engine::Node* pageHolder() const { return m_pPageHolder.get(); }
    engine::Sprite* captionBox() const { return m_pCaptionBox.get(); }
    engine::Label* captionText() const { return m_pCaptionText.get(); }
    engine::Sprite* portrait() const { return m_pPortrait.get(); }
    engine::Node* skipButton() const { return m_pSkipButton.get(); }

private:
    void runStage(std::size_t position);
    void showPage(int page);
    void playPicture(const BattleCartoonScript::Stage& stage);
    void playCaption(const BattleCartoonScript::Stage& stage);
    void placePortrait(const std::string& name, bool left);
    void stopCaption();
    // Runs the next stage, or ends the comic after the last one.
    void next();
    void end();

    int m_iCartoon = -1;
    int m_iStage = 0;
    int m_iPage = -1;
    std::size_t m_uPosition = 0;
    bool m_bEnded = false;
    const BattleCartoonScript::Chapter* m_pChapter = nullptr;
    engine::Size m_winSize;
    engine::WeakRef<engine::Node> m_pPageHolder;
    engine::WeakRef<engine::Node> m_pCaptionHolder;
    engine::WeakRef<engine::Sprite> m_pCaptionBox;
    engine::WeakRef<engine::Label> m_pCaptionText;
    engine::WeakRef<engine::Sprite> m_pPortrait;
    engine::WeakRef<engine::Node> m_pSkipButton;
    std::string m_strPortrait;
    std::vector<engine::WeakRef<engine::Sprite>> m_vPictures;
};
