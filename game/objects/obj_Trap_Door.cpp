// The trap door: the retractable door with a trap-door panel in place of its own; the radar keeps the id
// of the panel it replaced, so the trap door is not shown there.
#include "game/kit/Kit.h"

VARIABLES(col_Door);

EVENT(obj_Trap_Door, Create)
{
    event_inherited();
    WITH(col_Door) { instance_destroy(); }
    col_Door = instance_create(x, y, obj_Anim_Col_Trap_Door);
}
