// The monitor objective: open from room start, closed and opened again by the triggers; never done by itself.
#include "game/kit/Kit.h"

VARIABLES();
SCRIPTS(obj_add, obj_del);

EVENT(obj_Objective_Monitor, Room_Start) { obj_add(id); }
EVENT(obj_Objective_Monitor, Alarm, 10) { obj_add(id); }
EVENT(obj_Objective_Monitor, Alarm, 9) { obj_del(id); }
