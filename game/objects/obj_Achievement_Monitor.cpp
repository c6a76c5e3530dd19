// The achievement monitor: whether the platform's statistics can be used, the gameplay counters added to
// them at every room end, and the spotted capital ships.
#include "game/kit/Kit.h"
#include "game/scripts/SlotFiles.h"
#include "game/objects/ShipKeys.h"

VARIABLES(STEAM_ON, bullets_fired, file, player_death, pods_killed, ship_key, ship_spotter);

EVENT(obj_Achievement_Monitor, Create)
{
    if (steam_initialised() > 0.5 && steam_stats_ready() > 0.5) global.STEAM_ON = 1;
    pods_killed = 0;
    bullets_fired = 0;
    player_death = 0;
    for (int i = 0; i < 18; ++i) ship_key[i] = ships::kShipKeys[i];
    file = working_directory + "Campaign/shpspt.dat";
    ship_spotter = -1;
    if (file_exists(file)) {
        ship_spotter = ds_map_secure_load(file);
        if (ship_spotter < 0) slot_files::KeepDamaged(file);
    }
    // A file written on another machine (or damaged) loads as no map: a fresh one takes its place, so that
    // the spotters' reports find a map.
    if (ship_spotter < 0) {
        ship_spotter = ds_map_create();
        for (Value i = 0; i < 30; i += 1) ds_map_add(ship_spotter, i, 0);
    }
}

// The number of ships spotted, reported to the platform.
EVENT(obj_Achievement_Monitor, User, 0)
{
    if (!(global.STEAM_ON > 0.5)) return;
    Value count = 0;
    for (Value i = 0; i < ds_map_size(ship_spotter); i += 1)
        if (ds_map_find_value(ship_spotter, i) > 0.5) count += 1;
    steam_set_stat_int("ships_found", count);
}

EVENT(obj_Achievement_Monitor, Room_End)
{
    if (!(global.STEAM_ON > 0.5)) return;
    Value value = steam_get_stat_int("pod_killed");
    value += pods_killed;
    steam_set_stat_int("pod_killed", value);
    pods_killed = 0;
    value = steam_get_stat_int("bullets_fired_num");
    value += bullets_fired;
    steam_set_stat_int("bullets_fired_num", value);
    bullets_fired = 0;
    value = steam_get_stat_int("player_death_num");
    value += player_death;
    steam_set_stat_int("player_death_num", value);
    player_death = 0;
}
