// The unlock files of a save slot: ships, primary and secondary weapons and found resource crates.
#include "game/scripts/SlotFiles.h"

#include <vector>

VARIABLES(primary_weapon_unlocked, resource_found, save_slot, secondary_weapon_unlocked, ship_unlocked);

FILE_LOCAL_BEGIN
using namespace slot_files;

// `count` flags, those at `set` 1 and the rest 0.
StartArray Flags(int count, std::vector<int> set)
{
    return {count, [set](const Value& i) {
                for (int one : set)
                    if (i == one) return Value(1);
                return Value(0);
            }};
}
FILE_LOCAL_END;

SCRIPT(load_unlock_data)
{
    Value slot = of(obj_ControlPanel)[save_slot];
    show_debug_message("Loading unlock data");
    show_debug_message("Loading ships");
    // Each file a byte per element of its array as the control panel makes it, which a damaged one gives back.
    ReadArray(SlotPath(slot, "/ulkshp", ".cmp"), of(obj_ControlPanel)[ship_unlocked], 8, 8, Flags(8, {0}));
    show_debug_message("Loading primary weapons");
    ReadArray(SlotPath(slot, "/ulkprm", ".cmp"), of(obj_ControlPanel)[primary_weapon_unlocked], 16, 16, Flags(16, {0, 1, 2, 6}));
    show_debug_message("Loading secondary weapons");
    ReadArray(SlotPath(slot, "/ulksec", ".cmp"), of(obj_ControlPanel)[secondary_weapon_unlocked], 15, 15, Flags(15, {0, 1}));
    ReadArray(SlotPath(slot, "/ulkfnd", ".cmp"), of(obj_ControlPanel)[resource_found], 1001, 1001, Flags(1001, {}));
}

SCRIPT(save_unlock_data)
{
    Value slot = of(obj_ControlPanel)[save_slot];
    WriteArray(SlotPath(slot, "/ulkshp", ".cmp"), of(obj_ControlPanel)[ship_unlocked]);
    WriteArray(SlotPath(slot, "/ulkprm", ".cmp"), of(obj_ControlPanel)[primary_weapon_unlocked]);
    WriteArray(SlotPath(slot, "/ulksec", ".cmp"), of(obj_ControlPanel)[secondary_weapon_unlocked]);
    WriteArray(SlotPath(slot, "/ulkfnd", ".cmp"), of(obj_ControlPanel)[resource_found]);
}
