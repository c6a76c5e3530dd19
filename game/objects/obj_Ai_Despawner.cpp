// The movers' exit: takes a mover that arrives in its despawn move and hands what describes it to the
// partner spawner, which spawns it again.
#include "game/kit/Kit.h"

VARIABLES(DEMOVE, PLAYER_NEAR, STATE, form_pos, my_health, parent, parse_health, parse_parent, parse_slot, parse_state,
          partner, spawn_obj);

EVENT(obj_Ai_Despawner, Create)
{
    partner = noone;
    PLAYER_NEAR = 0;
}

EVENT(obj_Ai_Despawner, Room_Start)
{
    if (instance_exists(partner)) of(partner)[partner] = id;
}

EVENT(obj_Ai_Despawner, Step)
{
    Value m = collision_circle(x, y, 10, obj_Ai_Mover, false, true);
    if (m == noone || of(m)[STATE] != of(m)[DEMOVE]) return;
    Value object = of(m)[object_index];
    Value owner = of(m)[parent];
    Value state = of(m)[STATE];
    Value health = of(m)[my_health];
    Value slot = of(m)[form_pos];
    WITH(m) { instance_destroy(); }
    // Without a partner the mover is still taken and what it was goes nowhere.
    if (!instance_exists(partner)) return;
    of(partner)[spawn_obj] = object;
    of(partner)[parse_parent] = owner;
    of(partner)[parse_health] = health;
    of(partner)[parse_slot] = slot;
    of(partner)[parse_state] = state;
    of(partner)[alarm][9] = 1;
}
