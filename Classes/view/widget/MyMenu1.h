// Menus inside modal dialogs, at priority -129: asked before the engine's default menus (-128).
#pragma once

#include "view/widget/TopItemMenu.h"

class MyMenu1 : public TopItemMenu<MyMenu1, -129> {};
