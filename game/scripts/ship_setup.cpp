// The ship set-up file of a save slot: turret, secondary, ship and the two equipment slots, a byte each.
#include "game/scripts/SlotFiles.h"

// Keeps the chosen loadout on obj_Player_Info in step with a five-byte file for the current save
// slot. The bytes carry no labels, so the save and load scripts must use the same order. Both work
// through the handle in file once the slot_files helper has opened it, and close it themselves.
VARIABLES(equip_1_num, equip_2_num, file, player_Ship, save_slot, secondary_num, turret_gun_num);

FILE_LOCAL_BEGIN
using namespace slot_files;
FILE_LOCAL_END;

SCRIPT(save_ship_setup)
{
    show_debug_message("Saving ship setup");
    OpenForWriting(SlotPath(of(obj_ControlPanel)[save_slot], "/shpset", ".shp"));
    // The position alone identifies a value: turret first, second equipment slot last. A byte
    // holds 0 to 255.
    file_bin_write_byte(file, of(obj_Player_Info)[turret_gun_num]);
    file_bin_write_byte(file, of(obj_Player_Info)[secondary_num]);
    file_bin_write_byte(file, of(obj_Player_Info)[player_Ship]);
    file_bin_write_byte(file, of(obj_Player_Info)[equip_1_num]);
    file_bin_write_byte(file, of(obj_Player_Info)[equip_2_num]);
    file_bin_close(file);
}

SCRIPT(load_ship_setup)
{
    show_debug_message("Loading ship setup");
    // A damaged file gives the set-up of a new profile.
    if (!OpenForReading(SlotPath(of(obj_ControlPanel)[save_slot], "/shpset", ".shp"), 5, 5, [] {
            // These defaults stand in for the reads, which the return then skips together with the
            // close. The second equipment slot starts at 1, the others at 0.
            of(obj_Player_Info)[turret_gun_num] = 0;
            of(obj_Player_Info)[secondary_num] = 0;
            of(obj_Player_Info)[player_Ship] = 0;
            of(obj_Player_Info)[equip_1_num] = 0;
            of(obj_Player_Info)[equip_2_num] = 1;
        }))
        return;
    // Reads follow the order of the writes in save_ship_setup; swapping two lines would exchange
    // their values without any error.
    of(obj_Player_Info)[turret_gun_num] = file_bin_read_byte(file);
    of(obj_Player_Info)[secondary_num] = file_bin_read_byte(file);
    of(obj_Player_Info)[player_Ship] = file_bin_read_byte(file);
    of(obj_Player_Info)[equip_1_num] = file_bin_read_byte(file);
    of(obj_Player_Info)[equip_2_num] = file_bin_read_byte(file);
    file_bin_close(file);
}
