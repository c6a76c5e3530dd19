// The rock dropper: a ceiling slab that, started, drops three rocks at once and then one at a time at
// quickening intervals down to a floor, and starts the next dropper of its chain.
#include "game/kit/Kit.h"

VARIABLES(AM_OBJ, partner, partner_time, player_Damage, rock_list, spawn_count, spawn_limit, spawn_rate_change,
          spawn_time, start_rocks);
SCRIPTS(obj_add, obj_del);

FILE_LOCAL_BEGIN
void Start(const Value& partner_delay)
{
    alarm[1] = partner_delay;
    alarm[0] = 1;
    for (Value i = 0; i < start_rocks; i += 1) event_user(0);
    alarm[2] = room_speed * 1;
}
FILE_LOCAL_END;

EVENT(obj_Rock_Dropper, Create)
{
    player_Damage = 1;
    for (int k = 0; k < 9; ++k) rock_list[k] = obj_Drop_Rock_1 + k;
    partner_time = room_speed * 1;
    partner = -4;
    spawn_time = 3;
    spawn_rate_change = room_speed * 0.3;
    spawn_limit = 24;
    spawn_count = 0;
    start_rocks = 3;
    AM_OBJ = 0;
}

EVENT(obj_Rock_Dropper, Room_Start)
{
    if (AM_OBJ) obj_add(id);
}

EVENT(obj_Rock_Dropper, Alarm, 10) { Start(partner_time); }

EVENT(obj_Rock_Dropper, Alarm, 9) { Start(partner_time + irandom(7)); }

EVENT(obj_Rock_Dropper, Alarm, 0)
{
    event_user(0);
    spawn_count += 1;
    if (spawn_count < spawn_limit) {
        alarm[0] = spawn_time + irandom(5);
        spawn_time -= spawn_rate_change;
        if (spawn_time < spawn_rate_change) spawn_time = spawn_rate_change;
    }
}

EVENT(obj_Rock_Dropper, Alarm, 1)
{
    WITH(partner) { alarm[9] = 1; }
}

EVENT(obj_Rock_Dropper, Alarm, 2)
{
    if (AM_OBJ) obj_del(id);
}

// One rock on the slab's top edge, of one of the nine kinds.
EVENT(obj_Rock_Dropper, User, 0)
{
    Value rx = irandom_range(bbox_left + 12, bbox_right - 12);
    Value k = irandom(8);
    instance_create(rx, bbox_top, Value(rock_list[k]));
}
