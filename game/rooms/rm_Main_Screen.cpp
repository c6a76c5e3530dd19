// rm_Main_Screen, the hangar: the room code reloads the save slot's ship set-up (the Ceres campaign's
// node 3 then flies with the missile), and the left wall's code links it to the room's two panels.
#include "game/kit/Kit.h"

VARIABLES(campaign_current, current_node, loadout_panel, obj_list, secondary_num);
SCRIPTS(load_ship_setup);

ROOM_CREATE(rm_Main_Screen)
{
    load_ship_setup();
    if (Value(of(obj_ControlPanel)[campaign_current]) == 0 && Value(of(obj_ControlPanel)[current_node]) == 3)
        of(obj_Player_Info)[secondary_num] = 1;
}

INSTANCE_CREATE(rm_Main_Screen, 4186)
{
    obj_list = 108392;
    loadout_panel = 108389;
}
