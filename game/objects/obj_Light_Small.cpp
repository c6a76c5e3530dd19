// A small lamp: places a halo lamp at its position and otherwise only shows its sprite.
#include "game/kit/Kit.h"

VARIABLES();

EVENT(obj_Light_Small, Create) { instance_create(x, y, obj_Light_2); }
EVENT(obj_Light_Small, Step) {}
EVENT(obj_Light_Small, Room_Start) {}
EVENT(obj_Light_Small, Alarm, 0) {}
EVENT(obj_Light_Small, Alarm, 1) {}
EVENT(obj_Light_Small, Alarm, 9) {}
EVENT(obj_Light_Small, Alarm, 10) {}
