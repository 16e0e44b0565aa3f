// The activity object ("getJavaActivity") and its instance methods: the web view, which the
// desktop does not show, and the Tenpay order hand-over; each call is logged. Also the
// loading cover ("removeBlackLayout"), which the desktop never draws.
#pragma once

namespace desktop {

void installWebView();

}  // namespace desktop
