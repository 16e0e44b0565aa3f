// The dialogue frame both story players share: the box along the bottom, a text label and a
// speaker label on each side, the full-screen black backdrop with its narration line, and one
// portrait per side. It applies the seven dialogue node types; the players differ only in where
// they put things.
#pragma once

#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "view/widget/StrokeLabel.h"

class StoryNodeData;

class StoryDialogue {
public:
    struct Layout {
        bool rightNameLabel;    // false in the fail dialogue
        bool rightTextHangs;    // the fail dialogue's right text hangs from near the box top
        bool reportMissingPortrait;
        int boxZ, leftTextZ, rightTextZ, leftNameZ, rightNameZ, blackZ;
    };

    // Builds the frame on `host`; the narration label goes on `narrationParent` at `narrationZ`.
    void Build(engine::Node* host, engine::Node* narrationParent, int narrationZ, const Layout& layout);
    // Applies a dialogue node; false for a node type that is not one of the seven.
    bool Apply(const StoryNodeData& node);
    void HideBackdrop();

    engine::Label* GetLeftText() const { return m_pLeftText.get(); }
    engine::Label* GetRightText() const { return m_pRightText.get(); }
    StrokeLabel* GetLeftName() const { return m_pLeftName.get(); }
    StrokeLabel* GetRightName() const { return m_pRightName.get(); }
    engine::Label* GetNarration() const { return m_pNarration.get(); }
    engine::Sprite* GetBlack() const { return m_pBlack.get(); }
    engine::Sprite* GetPortrait(bool left) const { return left ? m_pLeftPortrait.get() : m_pRightPortrait.get(); }
    float GetBoxHeight() const { return m_fBoxHeight; }

private:
    // A speaker's portrait replaces the one its side shows; false when the picture is missing.
    bool ShowPortrait(const StoryNodeData& node, bool left);
    void RemovePortrait(bool left);
    static void PlaceName(StrokeLabel* name, const engine::Label* text);
    static void SetName(StrokeLabel* name, const std::string& text);

    Layout m_layout{};
    float m_fBoxHeight = 0;
    engine::WeakRef<engine::Node> m_pHost;
    engine::WeakRef<engine::Label> m_pLeftText;
    engine::WeakRef<engine::Label> m_pRightText;
    engine::WeakRef<StrokeLabel> m_pLeftName;
    engine::WeakRef<StrokeLabel> m_pRightName;
    engine::WeakRef<engine::Label> m_pNarration;
    engine::WeakRef<engine::Sprite> m_pBlack;
    engine::WeakRef<engine::Sprite> m_pLeftPortrait;
    engine::WeakRef<engine::Sprite> m_pRightPortrait;
};
