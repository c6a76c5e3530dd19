// A ship spotter: an invisible marker whose capital ship counts as spotted the first time the whole marker
// stands inside view 0.
#include "game/kit/Kit.h"
#include "game/objects/ShipKeys.h"

VARIABLES(ACTIVE, STEAM_ON, ship_key, ship_num, ship_spotter);

EVENT(obj_Achieve_Ship_Spotter, Create)
{
    ACTIVE = 1;
    ship_num = 0;
    for (int i = 0; i < 18; ++i) ship_key[i] = ships::kShipKeys[i];
}

EVENT(obj_Achieve_Ship_Spotter, Room_Start)
{
    if (steam_get_stat_int(ship_key[ship_num]) == 1) ACTIVE = 0;
}

EVENT(obj_Achieve_Ship_Spotter, Step)
{
    if (!(static_cast<int64_t>(Value(global.STEAM_ON).Real()) > 0 && static_cast<int64_t>(Value(ACTIVE).Real()) > 0)) return;
    Value left = view_xview[0];
    Value top = view_yview[0];
    Value right = left + view_wview[0];
    Value bottom = top + view_hview[0];
    if (bbox_left > left && bbox_right < right && bbox_top > top && bbox_bottom < bottom) {
        show_debug_message("Thar she blows. Ship spotted");
        ACTIVE = 0;
        ds_map_replace(of(obj_Achievement_Monitor)[ship_spotter], ship_num, 1);
        WITH(obj_Achievement_Monitor) { event_user(0); }
    }
}
