// The Mars map's regions: each one's values after its parent's Create (node, cost, reward, unlock, level,
// yield, tweak, assault, repair, mission room, name), and the first region's room start.
#include "game/kit/Kit.h"
#include "game/objects/obj_Region_Parent/RegionValues.h"

// Fills in fifteen map regions that differ only in their numbers. Each Create runs the parent's
// Create first, which gives every field a default, and then overwrites most of them with one
// positional record through region::SetValues; in the other order the defaults would win and the
// node would fall back to 0. The node number is the index that ties a region to its saved state
// and its text lines, so it must stay unique on the map.
VARIABLES(CAN_EXPLOIT, LOADOUT_ACCESS, USE_TUTORIAL);

EVENT(obj_Reg_Mar_1, Create)
{
    event_inherited();
    // Read by position: node 1, cost 2, reward 3, no ship, primary or secondary unlock, level 0,
    // yield 6, tweak 1, assault 1, repair 0, mission 115. The name is a fallback, shown when the
    // names file has no line for the node.
    region::SetValues({1, 2, 3, 0, 0, 0, 0, 6, 1, 1, 0, 115, "West Sintana Mineral Reserve"});
}

EVENT(obj_Reg_Mar_2, Create)
{
    event_inherited();
    region::SetValues({2, 2, 3, 0, 0, 0, 0, 6, 1, 1, 0, 116, "West Sintana Mineral Reserve"});
}

EVENT(obj_Reg_Mar_3, Create)
{
    event_inherited();
    region::SetValues({3, 4, 2, 0, 0, 0, 0, 5, 1, 1, 0, 117, "West Sintana Mineral Reserve"});
}

EVENT(obj_Reg_Mar_4, Create)
{
    event_inherited();
    region::SetValues({4, 3, 3, 0, 0, 0, 0, 6, 1, 1, 0, 118, "West Sintana Mineral Reserve"});
}

EVENT(obj_Reg_Mar_5, Create)
{
    event_inherited();
    region::SetValues({5, 2, 3, 0, 0, 0, 0, 5, 1, 1, 0, 119, "West Sintana Mineral Reserve"});
}

EVENT(obj_Reg_Mar_6, Create)
{
    event_inherited();
    region::SetValues({6, 4, 2, 0, 0, 0, 0, 5, 1, 1, 0, 120, "West Sintana Mineral Reserve"});
}

EVENT(obj_Reg_Mar_7, Create)
{
    event_inherited();
    // Mission numbers jump here: nodes 1 to 6 use node + 114, while nodes 7 to 15 use node + 116,
    // so 7 gives 123.
    region::SetValues({7, 4, 2, 0, 0, 0, 0, 3, 1, 1, 0, 123, "West Sintana Mineral Reserve"});
}

EVENT(obj_Reg_Mar_8, Create)
{
    event_inherited();
    region::SetValues({8, 4, 2, 0, 0, 0, 0, 3, 1, 1, 0, 124, "West Sintana Mineral Reserve"});
}

EVENT(obj_Reg_Mar_9, Create)
{
    event_inherited();
    region::SetValues({9, 4, 2, 0, 0, 0, 0, 3, 1, 1, 0, 125, "West Sintana Mineral Reserve"});
}

EVENT(obj_Reg_Mar_10, Create)
{
    event_inherited();
    region::SetValues({10, 4, 2, 0, 0, 0, 0, 3, 1, 1, 0, 126, "West Sintana Mineral Reserve"});
}

EVENT(obj_Reg_Mar_11, Create)
{
    event_inherited();
    region::SetValues({11, 4, 2, 0, 0, 0, 0, 3, 1, 1, 0, 127, "West Sintana Mineral Reserve"});
}

EVENT(obj_Reg_Mar_12, Create)
{
    event_inherited();
    region::SetValues({12, 4, 2, 0, 0, 0, 0, 3, 1, 1, 0, 128, "West Sintana Mineral Reserve"});
}

EVENT(obj_Reg_Mar_13, Create)
{
    event_inherited();
    region::SetValues({13, 4, 2, 0, 0, 0, 0, 3, 1, 1, 0, 129, "West Sintana Mineral Reserve"});
}

EVENT(obj_Reg_Mar_14, Create)
{
    event_inherited();
    region::SetValues({14, 4, 2, 0, 0, 0, 0, 3, 1, 1, 0, 130, "West Sintana Mineral Reserve"});
}

EVENT(obj_Reg_Mar_15, Create)
{
    event_inherited();
    region::SetValues({15, 4, 2, 0, 0, 0, 0, 3, 1, 1, 0, 131, "West Sintana Mineral Reserve"});
}

// The Mars map opens the loadout computer and exploiting, and has no campaign tutorial.
EVENT(obj_Reg_Mar_1, Room_Start)
{
    event_inherited();
    global.LOADOUT_ACCESS = 1;
    global.CAN_EXPLOIT = 1;
    of(obj_ControlPanel)[USE_TUTORIAL] = 0;
}
