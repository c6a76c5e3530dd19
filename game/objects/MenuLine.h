// A menu entry's text as the menu shows it: measured once, when the entry is made, never while it is drawn.
#pragma once
#include "game/kit/Kit.h"

namespace menu_line {

// The line as far as any window can show it from a menu's place: a line that runs wider than that is cut
// where it does (it is drawn from the left, so what shows is the same), and so is one of more characters than
// any window can hold. Measured with the current font (the menu's, set before).
kit::Value Shown(const kit::Value& line);

} // namespace menu_line
