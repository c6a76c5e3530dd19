// The bomb hole: a sealed passage, solid and blocked in the path grid, that either signal of the trigger
// network blows open, sending the moving first-generation movers back to idle.
#include "game/kit/Kit.h"

VARIABLES(IDLE, MOVE, STATE, path_grid, player_Damage);

FILE_LOCAL_BEGIN
void Block() { mp_grid_add_rectangle(global.path_grid, bbox_left, bbox_top, bbox_right, bbox_bottom); }

void Open()
{
    image_index = 1;
    phy_active = 0;
    mp_grid_clear_rectangle(global.path_grid, bbox_left, bbox_top, bbox_right, bbox_bottom);
    WITH(obj_Ai_Mover)
    {
        if (STATE == MOVE) STATE = IDLE;
    }
}
FILE_LOCAL_END;

EVENT(obj_Bomb_Hole, Create)
{
    image_speed = 0;
    player_Damage = 1;
    alarm[1] = 1;
}

EVENT(obj_Bomb_Hole, Room_Start) { Block(); }
EVENT(obj_Bomb_Hole, Alarm, 1) { Block(); }
EVENT(obj_Bomb_Hole, Alarm, 10) { Open(); }
EVENT(obj_Bomb_Hole, Alarm, 9) { Open(); }
