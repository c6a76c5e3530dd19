// The mission controller's declared keys: F6 toggles the debug drawing of the AI paths; Delete and End do
// nothing.
#include "game/kit/Kit.h"

VARIABLES(draw_path_one);

EVENT(obj_ControlPanel, KeyPress, vk_f6) { draw_path_one = draw_path_one ? 0 : 1; }

EVENT(obj_ControlPanel, KeyPress, vk_delete) {}

EVENT(obj_ControlPanel, KeyPress, vk_end) {}
