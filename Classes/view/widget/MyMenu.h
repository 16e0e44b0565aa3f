// The town's, the pre-battle scene's and the HUD's menus, at priority 2: asked only after every
// handler with a lower number (default menus at -128, drag layers at 0).
#pragma once

#include "view/widget/TopItemMenu.h"

class MyMenu : public TopItemMenu<MyMenu, 2> {};
