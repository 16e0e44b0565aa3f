// Where the showcase puts things, in design points (1024 x 768, origin bottom left). The
// screenshot tests read pixels at these places.
#pragma once

#include "engine/Geometry.h"

namespace showcase {

constexpr engine::Size kDesign{1024, 768};
constexpr engine::Color3B kBackground{24, 28, 40};

// Sprites from the generated sheet: plain, rotated in the sheet, and rotated + flipped.
constexpr engine::Vec2 kRedSprite{100, 600};
constexpr engine::Vec2 kGreenSprite{180, 600};
constexpr engine::Vec2 kRotatedSprite{260, 600};
constexpr engine::Vec2 kFlippedSprite{340, 600};
constexpr engine::Vec2 kTintedSprite{420, 600};

constexpr engine::Vec2 kCjkLabel{512, 480};
constexpr float kCjkFontSize = 40;

constexpr engine::Vec2 kMenuButton{512, 330};

// The bar grows from its left edge; it reaches 37 % half a second after launch.
constexpr engine::Vec2 kProgressBar{512, 220};
constexpr float kProgressPercent = 37;
constexpr float kProgressSeconds = 0.5f;

constexpr engine::Vec2 kRenderTexture{850, 560};
constexpr engine::Size kRenderTextureSize{160, 100};

constexpr engine::Vec2 kFadingSprite{850, 360};

// The controls corner: a table of rows, an edit box, a switch and a status line below them.
constexpr engine::Vec2 kListOrigin{40, 120};
constexpr engine::Size kListSize{260, 300};
constexpr float kListRowHeight = 44;
constexpr engine::Vec2 kEditBox{512, 120};
constexpr engine::Size kEditBoxSize{300, 44};
constexpr engine::Vec2 kSwitch{170, 80};
constexpr engine::Vec2 kControlsStatus{170, 40};
constexpr engine::Rect kClipWindow{790, 120, 120, 80};

}  // namespace showcase
