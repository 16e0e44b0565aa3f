// The activity object ("getJavaActivity") and its web view, which the desktop does not show:
// each call is logged. Also the loading cover ("removeBlackLayout"), which the desktop never draws.
#pragma once

namespace desktop {

void installWebView();

}  // namespace desktop
