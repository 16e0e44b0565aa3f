/*
 * Builds the dialogue frame and changes it node by node. Build creates the labels and pictures
 * once and keeps weak references, while the nodes themselves hang on the host and the narration
 * parent. Apply then picks the change by node type, and the players call HideBackdrop before each
 * following node. The sides are crossed: the left portrait speaks through the right text and name,
 * the right portrait through the left ones.
 */
#include "view/story/StoryDialogue.h"

#include "app/CGameScale.h"
#include "app/GameConfig.h"
#include "engine/Director.h"
#include "engine/MessageBox.h"
#include "view/story/StoryNodeData.h"

namespace {
constexpr const char* kFont = "STHeitiTC-Medium";
const engine::Color3B kYellow{255, 255, 0};
constexpr float kLineMargin = 20;

// The type keys are pointers, and a null key matches no node.
bool is(const StoryNodeData& node, engine::String* const key) { return key && node.m_strNodeType == key->getString(); }
}  // namespace

void StoryDialogue::Build(engine::Node* host, engine::Node* narrationParent, int narrationZ, const Layout& layout) {
    m_layout = layout;
    m_pHost = host;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float s = CGameScale::ms_fRootNodeScale;
    if (engine::Sprite* box = engine::Sprite::create("msgbox1", true)) {
        box->setAnchorPoint({0, 0});
        box->setPosition(0, 0);
        // Only the width is stretched, so the unscaled height read below is also the drawn height.
        // The text positions depend on it, which is why the box is made first.
        if (box->getContentSize().width > 0) box->setScaleX(win.width / box->getContentSize().width);
        m_fBoxHeight = box->getContentSize().height;
        host->addChild(box, layout.boxZ);
    }
    const float hb = m_fBoxHeight;
    // Each side's line wraps inside its own half of the box, so both lines can show at once.
    const engine::Size lineBox{win.width / 2 - 2 * kLineMargin, 0};
    auto text = [&](float x, float y, const engine::Vec2& anchor, int z) {
        engine::Label* label = engine::Label::create(" ", kFont, 36 * s, lineBox, engine::TextHAlignment::Left);
        label->setAnchorPoint(anchor);
        label->setPosition(x, y);
        host->addChild(label, z);
        return label;
    };
    const float leftX = win.width / 4, rightX = win.width * 3 / 4;
    m_pLeftText = text(leftX, hb / 2 - 20, {0.5f, 0.5f}, layout.leftTextZ);
    // A hanging text is anchored by its top edge and grows downward, while the other kind is
    // centred and grows both ways. In a box 200 high the anchors lie at 172 and 80.
    m_pRightText = layout.rightTextHangs ? text(rightX, hb - 8 - 20, {0.5f, 1}, layout.rightTextZ)
                                         : text(rightX, hb / 2 - 20, {0.5f, 0.5f}, layout.rightTextZ);
    auto name = [&](int z) {
        StrokeLabel* label = StrokeLabel::create(" ", 36 * s, kYellow, {0, 0}, kFont, kYellow);
        if (label) host->addChild(label, z);
        return label;
    };
    m_pLeftName = name(layout.leftNameZ);
    // Without this label m_pRightName stays null, which SetName and PlaceName accept.
    if (layout.rightNameLabel) m_pRightName = name(layout.rightNameZ);
    if (engine::Sprite* black = engine::Sprite::create("black", true)) {
        black->setPosition(win.width / 2, win.height / 2);
        const engine::Size size = black->getContentSize();
        // Each axis is scaled on its own so the picture fills the screen whatever its proportions.
        // A picture of width or height 0 keeps its scale on that axis, which avoids a division by
        // zero.
        if (size.width > 0) black->setScaleX(win.width / size.width);
        if (size.height > 0) black->setScaleY(win.height / size.height);
        black->setVisible(false);
        host->addChild(black, layout.blackZ);
        m_pBlack = black;
    }
    engine::Label* narration = engine::Label::create(" ", kFont, 45 * s);
    narration->setPosition(win.width / 2, win.height / 2);
    narrationParent->addChild(narration, narrationZ);
    m_pNarration = narration;
}

void StoryDialogue::HideBackdrop() {
    if (engine::Sprite* black = m_pBlack.get()) black->setVisible(false);
    // The narration belongs to the black screen: it does not stay over the scene.
    if (engine::Label* narration = m_pNarration.get()) narration->setString(" ");
}

void StoryDialogue::SetName(StrokeLabel* name, const std::string& text) {
    // An empty name becomes a single space, the same blank the labels are created with.
    if (name) name->ChangeString(text.empty() ? std::string(" ") : text);
}

// Puts the name 5 above the top left corner of the text. The sum takes the text's position as its
// centre: a text of 440 by 90 at (720, 80) gives (500, 130). The layout with the hanging right
// text has no right name, so it is not placed this way. Call it after setString, because the
// height follows the new text.
void StoryDialogue::PlaceName(StrokeLabel* name, const engine::Label* text) {
    if (!name || !text) return;
    const engine::Vec2 at = text->getPosition();
    const engine::Size size = text->getContentSize();
    name->setPosition(at.x - size.width / 2, at.y + 5 + size.height / 2);
}

bool StoryDialogue::ShowPortrait(const StoryNodeData& node, bool left) {
    engine::Node* host = m_pHost.get();
    engine::Sprite* picture = node.getRolePic(left);
    if (!picture || !host) {
        // The old portrait is still in place here: a picture that cannot be loaded leaves the side
        // as it was.
        if (m_layout.reportMissingPortrait)
            engine::MessageBox((left ? "left_head错误：" : "right_head错误：") + node.m_strRoleKey, "剧情出错");
        return false;
    }
    // A second portrait on a side takes the place of the first.
    RemovePortrait(left);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    picture->setAnchorPoint(left ? engine::Vec2(0, 0) : engine::Vec2(1, 0));
    // The portrait stands in the bottom corner of its side, anchored by that same corner, so its
    // size does not push it off the screen edge.
    picture->setPosition(left ? 0 : win.width, 0);
    host->addChild(picture, 0);
    (left ? m_pLeftPortrait : m_pRightPortrait) = picture;
    return true;
}

void StoryDialogue::RemovePortrait(bool left) {
    engine::WeakRef<engine::Sprite>& slot = left ? m_pLeftPortrait : m_pRightPortrait;
    if (engine::Sprite* picture = slot.get()) picture->removeFromParent();
    // The slot is cleared as well, so GetPortrait returns null for an empty side. Calling this for
    // a side without a portrait is harmless.
    slot = nullptr;
}

bool StoryDialogue::Apply(const StoryNodeData& node) {
    engine::Label* leftText = m_pLeftText.get();
    engine::Label* rightText = m_pRightText.get();
    if (is(node, GameConfig::storyNodeType_left_head)) {
        // A speaker on the left talks through the right half of the box.
        if (!ShowPortrait(node, true) && m_layout.reportMissingPortrait) return true;
        if (rightText) rightText->setString(node.getLineText());
        SetName(m_pRightName.get(), node.getRoleName());
        PlaceName(m_pRightName.get(), rightText);
    } else if (is(node, GameConfig::storyNodeType_right_head)) {
        // Where missing portraits are reported, the whole line is dropped and the previous text
        // stays. Otherwise the line is shown without a portrait. Either way the node counts as
        // handled and the result is true.
        if (!ShowPortrait(node, false) && m_layout.reportMissingPortrait) return true;
        if (leftText) leftText->setString(node.getLineText());
        SetName(m_pLeftName.get(), node.getRoleName());
        PlaceName(m_pLeftName.get(), leftText);
    } else if (is(node, GameConfig::storyNodeType_left_head_remove)) {
        RemovePortrait(true);
        // The left speaker's words are in the right half, so the right text and name are blanked
        // with the portrait.
        if (rightText) rightText->setString(" ");
        SetName(m_pRightName.get(), " ");
    } else if (is(node, GameConfig::storyNodeType_right_head_remove)) {
        RemovePortrait(false);
        if (leftText) leftText->setString(" ");
        SetName(m_pLeftName.get(), " ");
    } else if (is(node, GameConfig::storyNodeType_left_word_change)) {
        if (leftText) leftText->setString(node.getLineText());
        // The speaker stays the same, but the new line may have another height, so the name has to
        // move with it.
        PlaceName(m_pLeftName.get(), leftText);
    } else if (is(node, GameConfig::storyNodeType_right_word_change)) {
        if (rightText) rightText->setString(node.getLineText());
        PlaceName(m_pRightName.get(), rightText);
    } else if (is(node, GameConfig::storyNodeType_singleword)) {
        if (engine::Label* narration = m_pNarration.get()) narration->setString(node.getLineText());
        // The backdrop stays up until HideBackdrop, which the players call when they move on to
        // the next node.
        if (engine::Sprite* black = m_pBlack.get()) black->setVisible(true);
    } else {
        // The caller may still know this type: LevelStory goes on to its figure commands.
        return false;
    }
    return true;
}
