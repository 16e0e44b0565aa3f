// The engine showcase the desktop host shows until the game's shell exists: sprites from a
// sheet (one stored rotated, one flipped, one tinted), a CJK label in an outlined box, a menu
// button, a progress bar, a render texture redrawn each frame, a clipped spinner and a fading
// sprite, and the controls corner (a list, an edit box, a switch). The button replays the scene
// through a fade.
#pragma once

#include "engine/RenderTexture.h"
#include "engine/Scene.h"

#include <string>

namespace showcase {

class ShowcaseScene : public engine::Scene {
public:
    // `sheetPlist`: the sheet written by writeShowcaseSheet.
    static ShowcaseScene* create(const std::string& sheetPlist);
    bool initWithSheet(const std::string& sheetPlist);
    void update(float dt) override;

private:
    void addSprites();
    void addLabel();
    void addMenu();
    void addProgressBar();
    void addRenderTexture();
    void addAnimatedCorner();
    void replay();

    std::string m_sheet;
    engine::RefPtr<engine::RenderTexture> m_canvas;
    engine::RefPtr<engine::Node> m_canvasContent;  // drawn into the canvas, never on stage
};

}  // namespace showcase
