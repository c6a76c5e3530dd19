// The pause screen's menus draw their rows where the pause screen puts them in the view; their rows' hit
// rectangles are laid out there too, in the view's own pixels as the menu framework tests the pointer.
#pragma once
#include "game/kit/Kit.h"

namespace pause_menu {

// The rows' rectangles at the menu's place now (the running instance's).
void RowsInView();

} // namespace pause_menu
