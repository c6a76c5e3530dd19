// The settings screen's "Shaders" button: each click flips the shader flag; the label is green while the
// flag is on and red while it is off.
#include "game/kit/Kit.h"

VARIABLES(SHADERS_ON);

EVENT(obj_Shader_Switch, Mouse, 4) { global.SHADERS_ON = global.SHADERS_ON ? 0 : 1; }

EVENT(obj_Shader_Switch, Draw)
{
    draw_self();
    draw_set_colour(global.SHADERS_ON ? 65280 : 255);
    draw_set_font(fnt_Start_Console_PC);
    draw_text(x + 24, y + 24, "Shaders");
}
