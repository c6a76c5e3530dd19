// The large bomb: a bouncing ball whose first bounce lights a five-second fuse; an enemy sets it off at once.
#include "game/objects/PlayerBomb.h"

#include "game/kit/Kit.h"

VARIABLES(BOUNCING, bounce_time);

FILE_LOCAL_BEGIN
void LightFuse()
{
    if (BOUNCING) return;
    alarm[1] = room_speed * bounce_time;
    BOUNCING = 1;
}
FILE_LOCAL_END;

EVENT(obj_Bomb_Large, Create)
{
    bomb::SmallBombRecord();
    bounce_time = 5;
    BOUNCING = 0;
}

EVENT(obj_Bomb_Large, Alarm, 0) {}

EVENT(obj_Bomb_Large, Alarm, 1) { instance_destroy(); }

EVENT(obj_Bomb_Large, Step) { bomb::TurnAlongPath(); }

EVENT(obj_Bomb_Large, Collision, obj_Destructable_New) { LightFuse(); }
EVENT(obj_Bomb_Large, Collision, obj_Barrier_Parent) { LightFuse(); }
EVENT(obj_Bomb_Large, Collision, obj_Blockout_Col_Parent) { LightFuse(); }
EVENT(obj_Bomb_Large, Collision, obj_Ai_Col_Parent) { instance_destroy(); }
EVENT(obj_Bomb_Large, Collision, obj_Hit_Point_Parent) { instance_destroy(); }

EVENT(obj_Bomb_Large, Destroy) { bomb::Burst(1, 36, 33, 0.4); }
