// The share kits' stand-ins: signing in to a microblog opens the game's compose dialog, sending
// a post completes the share, following completes the follow. WeChat and QQ are logged (the
// game hears nothing back from them). Each answer comes on the next frame.
#pragma once

namespace desktop {

void installShares();

}  // namespace desktop
