// The Ceres map's regions: each one's values after its parent's Create (node, cost, reward, unlock, level,
// yield, tweak, assault, repair, mission room, name), and the events the first regions replace.
#include "game/kit/Kit.h"
#include "game/objects/obj_Region_Parent/RegionNode.h"
#include "game/objects/obj_Region_Parent/RegionValues.h"

// Each region runs its parent's Create and then loads its own row of values through
// region::SetValues, so the row has the last word. Most regions add nothing more and keep the
// parent's events. Those that replace Room Start run the inherited one first and then pass a room
// to region::DebugMission. A press on a region that replaces the mouse event ends in User 1, which
// opens the pop-up, either the region's own version or the inherited one.
VARIABLES(CAMP_TUT_FIRST_TIME, CAN_EXPLOIT, LOADOUT_ACCESS, OWNED, RP_CHECK, STATE, current_node, node_num,
          secondary_num);

EVENT(obj_Reg_Cer_1, Create)
{
    event_inherited();
    // The row is positional, so a value added or left out shifts all that follow. Only this region
    // passes a value after the name; the others leave it at its default.
    region::SetValues({1, 0, 2, 0, 0, 0, 0, 3, 0, 0, 0, 88, "Dantu Proving Ground", false});
}

EVENT(obj_Reg_Cer_2, Create)
{
    event_inherited();
    // The eleventh value is 1 only here and in region 17.
    region::SetValues({2, 0, 1, 0, 0, 0, 3, 0, 0, 0, 1, 92, "Dantu Fleet Repair Facility"});
}

EVENT(obj_Reg_Cer_3, Create)
{
    event_inherited();
    region::SetValues({3, 0, 3, 0, 0, 0, 0, 5, 0, 0, 0, 95, "East Kerwan Deuterium Mine"});
}

EVENT(obj_Reg_Cer_4, Create)
{
    event_inherited();
    // From this region on the second value is at least 2 and the ninth and tenth are 1; the first
    // three regions pass 0 in all three places.
    region::SetValues({4, 2, 3, 0, 0, 0, 0, 7, 1, 1, 0, 96, "Kerwan Anchorage"});
}

EVENT(obj_Reg_Cer_5, Create)
{
    event_inherited();
    region::SetValues({5, 2, 0, 0, 1, 0, 0, 7, 1, 1, 0, 103, "West Gaue Industrial Complex"});
}

EVENT(obj_Reg_Cer_6, Create)
{
    event_inherited();
    region::SetValues({6, 3, 4, 0, 0, 0, 1, 6, 1, 1, 0, 101, "Dantu Central Habitat"});
}

EVENT(obj_Reg_Cer_7, Create)
{
    event_inherited();
    region::SetValues({7, 4, 0, 0, 2, 0, 1, 4, 1, 1, 0, 98, "Toharu Deuterium Refinery"});
}

EVENT(obj_Reg_Cer_8, Create)
{
    event_inherited();
    region::SetValues({8, 5, 0, 2, 0, 0, 1, 5, 1, 1, 0, 105, "Niman Ridge Fleet Reserves"});
}

EVENT(obj_Reg_Cer_9, Create)
{
    event_inherited();
    // The twelfth value is different for each region and does not follow the node number, so a
    // copied row needs both changed.
    region::SetValues({9, 4, 3, 0, 0, 0, 0, 6, 1, 1, 0, 76, "North Gaue Storage Facility"});
}

EVENT(obj_Reg_Cer_10, Create)
{
    event_inherited();
    region::SetValues({10, 4, 0, 4, 0, 0, 1, 5, 1, 1, 0, 106, "Ahuna Mons Space Port"});
}

EVENT(obj_Reg_Cer_11, Create)
{
    event_inherited();
    region::SetValues({11, 4, 0, 0, 0, 3, 0, 6, 1, 1, 0, 79, "South Kerwan Arsenal"});
}

EVENT(obj_Reg_Cer_12, Create)
{
    event_inherited();
    region::SetValues({12, 3, 3, 0, 0, 0, 0, 6, 1, 1, 0, 111, "South Achita Storage Facility"});
}

EVENT(obj_Reg_Cer_13, Create)
{
    event_inherited();
    region::SetValues({13, 4, 0, 3, 0, 0, 0, 6, 1, 1, 0, 110, "North Achita Shipyard"});
}

EVENT(obj_Reg_Cer_14, Create)
{
    event_inherited();
    region::SetValues({14, 7, 4, 0, 0, 0, 2, 4, 1, 1, 0, 107, "Coniraya Power Array"});
}

EVENT(obj_Reg_Cer_15, Create)
{
    event_inherited();
    region::SetValues({15, 5, 0, 5, 0, 0, 1, 4, 1, 1, 0, 86, "Omonga Mine Expansion"});
}

EVENT(obj_Reg_Cer_16, Create)
{
    event_inherited();
    region::SetValues({16, 4, 3, 0, 0, 0, 2, 3, 1, 1, 0, 112, "Jaja Habitation Center"});
}

EVENT(obj_Reg_Cer_17, Create)
{
    event_inherited();
    region::SetValues({17, 6, 0, 0, 0, 2, 2, 3, 1, 1, 1, 80, "Jaja Repair Station"});
}

EVENT(obj_Reg_Cer_18, Create)
{
    event_inherited();
    region::SetValues({18, 7, 3, 0, 0, 0, 2, 3, 1, 1, 0, 81, "Nawish Recreation Facilties"});
}

EVENT(obj_Reg_Cer_19, Create)
{
    event_inherited();
    region::SetValues({19, 7, 4, 0, 0, 0, 2, 3, 1, 1, 0, 83, "Toharu Proccessing Plant"});
}

EVENT(obj_Reg_Cer_20, Create)
{
    event_inherited();
    region::SetValues({20, 4, 6, 0, 0, 0, 2, 6, 1, 1, 0, 108, "Asari Secure Storage"});
}

EVENT(obj_Reg_Cer_21, Create)
{
    event_inherited();
    region::SetValues({21, 6, 3, 0, 0, 0, 1, 4, 1, 1, 0, 84, "East Sintana Mineral Reserve"});
}

EVENT(obj_Reg_Cer_22, Create)
{
    event_inherited();
    region::SetValues({22, 3, 3, 0, 0, 0, 1, 5, 1, 1, 0, 85, "West Sintana Mineral Reserve"});
}

// The first regions open their pop-ups with the tutorial's cue for the mission lesson.
EVENT(obj_Reg_Cer_1, User, 1) { region::OpenPopUp(true); }
EVENT(obj_Reg_Cer_1, Room_Start)
{
    event_inherited();
    region::DebugMission(rm_Test_Bed);
}

// The first region also starts a mission without a secondary weapon.
EVENT(obj_Reg_Cer_2, User, 1) { region::OpenPopUp(true, true); }
EVENT(obj_Reg_Cer_2, Mouse, 4)
{
    // event_user(1) runs this region's own User 1 above, so a press reaches the pop-up with both
    // arguments set.
    if (region::Selectable()) event_user(1);
}
EVENT(obj_Reg_Cer_2, Room_Start)
{
    event_inherited();
    region::DebugMission(rm_Test_Combat);
}

// The loadout region: owning it opens the hangar's loadout computer and exploiting.
EVENT(obj_Reg_Cer_3, User, 0)
{
    event_inherited();
    global.CAMP_TUT_FIRST_TIME[5] = 1;
    global.LOADOUT_ACCESS = 1;
    global.CAN_EXPLOIT = 1;
}
EVENT(obj_Reg_Cer_3, Room_End)
{
    event_inherited();
    // Applies only when the room ends with this region as the current node and loadout access
    // still closed. Once User 0 has set LOADOUT_ACCESS to 1, secondary_num is left alone.
    if (global.LOADOUT_ACCESS <= 0.5 && of(obj_ControlPanel)[current_node] == node_num) of(obj_Player_Info)[secondary_num] = 1;
}
EVENT(obj_Reg_Cer_3, Room_Start)
{
    event_inherited();
    if (OWNED > 0.5) {
        // The flag is set before the exit's user event runs, so that the event can already see it.
        of(obj_Camp_Exit)[RP_CHECK] = 1;
        WITH(obj_Camp_Exit) { event_user(0); }
    }
    region::DebugMission(rm_Track);
}

EVENT(obj_Reg_Cer_4, User, 1) { region::OpenPopUp(true); }
EVENT(obj_Reg_Cer_4, Mouse, 4)
{
    if (region::Selectable()) event_user(1);
}
EVENT(obj_Reg_Cer_4, Room_Start)
{
    event_inherited();
    region::DebugMission(rm_Test_Ai);
}

EVENT(obj_Reg_Cer_5, User, 1) { region::OpenPopUp(true); }
EVENT(obj_Reg_Cer_5, Mouse, 4)
{
    if (region::Selectable()) event_user(1);
}
EVENT(obj_Reg_Cer_5, Room_Start)
{
    event_inherited();
    region::DebugMission(rm_Test_Bed);
}

// Regions 14 to 16 replace only Room Start; their mouse and pop-up events stay inherited.
EVENT(obj_Reg_Cer_14, Room_Start)
{
    event_inherited();
    region::DebugMission(rm_CPho_1);
}
EVENT(obj_Reg_Cer_15, Room_Start)
{
    event_inherited();
    region::DebugMission(rm_CPho_2);
}
EVENT(obj_Reg_Cer_16, Room_Start)
{
    event_inherited();
    region::DebugMission(rm_CPho_3);
}

// Beside the after-action report, the region takes a press only clear of the report's panel.
EVENT(obj_Reg_Cer_19, Mouse, 4)
{
    if (!region::Selectable()) return;
    // In state 0 a press anywhere on the region counts. In other states both limits must hold: a
    // press at (500, 300) opens the pop-up, while (900, 300) and (500, 600) are ignored.
    if (of(obj_Report)[STATE] == 0) event_user(1);
    else if (mouse_x < 870 && mouse_y < 532) event_user(1);
}
