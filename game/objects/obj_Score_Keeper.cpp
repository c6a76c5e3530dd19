// The secrets keeper: the save slot's record of secrets found, kept in its file, the current mission's
// secrets and its retry count; a debriefing merges the mission into the record, a give-up discards it.
#include "game/kit/Kit.h"
#include "game/scripts/SlotFiles.h"

VARIABLES(miss_size, mission_secrets_map, retry_count, save_slot, secret_file, secret_found_list, secret_list,
          secret_map, secret_prefound_list, secret_total_list);

FILE_LOCAL_BEGIN

// The four lists and the mission map emptied, and the retry count back to 0.
void ClearMission()
{
    ds_list_clear(secret_list);
    ds_list_clear(secret_found_list);
    ds_list_clear(secret_total_list);
    ds_list_clear(secret_prefound_list);
    ds_map_clear(mission_secrets_map);
    retry_count = 0;
}

// A fresh record: the secrets 0 to 999, none found, saved at once.
void NewRecord()
{
    secret_map = ds_map_create();
    for (Value i = 0; i <= 999; i += 1) ds_map_add(secret_map, string(i), 0);
    ds_map_secure_save(secret_map, secret_file + ".dat");
}

FILE_LOCAL_END;

EVENT(obj_Score_Keeper, Create)
{
    secret_list = ds_list_create();
    mission_secrets_map = ds_map_create();
    secret_found_list = ds_list_create();
    secret_total_list = ds_list_create();
    secret_prefound_list = ds_list_create();
    retry_count = 0;
    miss_size = ds_map_size(mission_secrets_map);
    alarm[3] = 10;
    secret_file = "sec_test" + string(global.save_slot);
    if (file_exists(secret_file + ".dat")) {
        secret_map = ds_map_secure_load(secret_file + ".dat");
        // A file this program cannot read (damaged, or written elsewhere) is made again as for a missing one.
        if (!ds_exists(secret_map, ds_type_map)) {
            show_debug_message("Unreadable file " + secret_file + ".dat, made again from the defaults.");
            slot_files::KeepDamagedAndSay(secret_file + ".dat", "The record of found secrets");
            NewRecord();
        }
    } else {
        NewRecord();
    }
}

// The merge: every found secret of the mission goes into the record; a false value never overwrites it.
EVENT(obj_Score_Keeper, Alarm, 0)
{
    Value n = ds_map_size(mission_secrets_map);
    Value key = ds_map_find_first(mission_secrets_map);
    for (Value i = 0; i < n; i += 1) {
        if (!is_undefined(key)) {
            Value v = ds_map_find_value(mission_secrets_map, key);
            if (v > 0.5) ds_map_replace(secret_map, key, v);
        }
        key = ds_map_find_next(mission_secrets_map, key);
    }
    ClearMission();
}

EVENT(obj_Score_Keeper, Alarm, 1) { ClearMission(); }

EVENT(obj_Score_Keeper, Alarm, 3) { miss_size = ds_map_size(mission_secrets_map); }

EVENT(obj_Score_Keeper, Room_End) { miss_size = ds_map_size(mission_secrets_map); }

EVENT(obj_Score_Keeper, Game_End) { ds_map_secure_save(secret_map, secret_file + ".dat"); }
