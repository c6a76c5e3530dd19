// The shield debug button: a click switches the player's shield on or off; the button is opaque while the
// shield is on and faint while it is off.
#include "game/kit/Kit.h"

VARIABLES(HAS_SHIELD);

EVENT(obj_Toggle_Shield, Mouse, 4) { of(obj_Player_Info)[HAS_SHIELD] = of(obj_Player_Info)[HAS_SHIELD] ? 0 : 1; }

EVENT(obj_Toggle_Shield, Draw)
{
    image_alpha = of(obj_Player_Info)[HAS_SHIELD] ? 1 : 0.2;
    draw_self();
}
