// The achievement monitor: whether the platform's statistics can be used, the gameplay counters added to
// them at every room end, and the spotted capital ships.
#include "game/kit/Kit.h"
#include "game/scripts/SlotFiles.h"
#include "game/objects/ShipKeys.h"

VARIABLES(STEAM_ON, bullets_fired, file, player_death, pods_killed, ship_key, ship_spotter, spotted_saved);

FILE_LOCAL_BEGIN
// How many ships the map holds as spotted, counted over the keys 0 up to its size as the report counts them.
Value SpottedCount()
{
    Value count = 0;
    for (Value i = 0; i < ds_map_size(ship_spotter); i += 1)
        if (ds_map_find_value(ship_spotter, i) > 0.5) count += 1;
    return count;
}

// A saved map gives its keys back as texts ("3"); the spotters write and the report reads numbers, so each
// whole-number key goes back under its number.
void KeysAsNumbers()
{
    Value keys = ds_list_create();
    Value key = ds_map_find_first(ship_spotter);
    for (Value i = 0; i < ds_map_size(ship_spotter); i += 1) {
        ds_list_add(keys, key);
        key = ds_map_find_next(ship_spotter, key);
    }
    for (Value i = 0; i < ds_list_size(keys); i += 1) {
        Value text = ds_list_find_value(keys, i);
        if (!is_string(text) || string_length(text) == 0 || string_digits(text) != text) continue;
        Value value = ds_map_find_value(ship_spotter, text);
        ds_map_delete(ship_spotter, text);
        ds_map_replace(ship_spotter, real(text), value);
    }
    ds_list_destroy(keys);
}
FILE_LOCAL_END;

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
        if (ship_spotter < 0) slot_files::KeepDamagedAndSay(file, "The record of spotted ships");
    }
    if (ship_spotter >= 0) KeysAsNumbers();
    // A file written on another machine (or damaged) loads as no map: a fresh one takes its place, so that
    // the spotters' reports find a map.
    if (ship_spotter < 0) {
        ship_spotter = ds_map_create();
        for (Value i = 0; i < 30; i += 1) ds_map_add(ship_spotter, i, 0);
    }
    spotted_saved = SpottedCount();
}

// The number of ships spotted, reported to the platform. A spotter performs this after each report, so a
// ship spotted for the first time is kept in the file here: the record survives the run. A spotter only
// ever sets an entry to 1, so the record has changed exactly when the count has.
EVENT(obj_Achievement_Monitor, User, 0)
{
    Value count = SpottedCount();
    if (count != spotted_saved) {
        ds_map_secure_save(ship_spotter, file);
        spotted_saved = count;
    }
    if (!(global.STEAM_ON > 0.5)) return;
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
