// The older large-bomb pod, which the ship no longer fits: its own Step only keeps the emitter on the pod,
// so it never takes a fire command.
#include "game/objects/PlayerPod.h"

VARIABLES(missile_type, s_emit);

EVENT(obj_Player_Large_Bomb_Pod_Old, Create)
{
    event_inherited();
    missile_type = obj_Bomb_Large;
}

EVENT(obj_Player_Large_Bomb_Pod_Old, Alarm, 2)
{
    pod::LaunchAlongAim(0, -300);
}

EVENT(obj_Player_Large_Bomb_Pod_Old, Step)
{
    audio_emitter_position(s_emit, x, y, 0);
}
