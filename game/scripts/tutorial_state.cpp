// The tutorial state of a save slot: four arrays of tutorial flags and the tutorial level pair.
#include "game/scripts/SlotFiles.h"

#include <vector>

VARIABLES(CAMP_TUT_FIRST_TIME, CMP_MONITOR, HANGAR_TUT_MONITOR, IM_MONITOR, TUT_LEVEL, file, save_slot,
          tut_level_num);

FILE_LOCAL_BEGIN
using namespace slot_files;

// The flags as the control panel makes them.
StartArray Flags(std::vector<int> values)
{
    return {int(values.size()), [values](const Value& i) { return Value(values[size_t(i.Int())]); }};
}
FILE_LOCAL_END;

SCRIPT(load_tutorial_state)
{
    Value slot = of(obj_ControlPanel)[save_slot];
    // Each file a byte per element of its array as the control panel makes it, which a damaged one gives
    // back; the level pair two bytes.
    ReadArray(SlotPath(slot, "/tutim", ".tut"), global.IM_MONITOR, 13, 13, Flags({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    ReadArray(SlotPath(slot, "/tutcmp", ".tut"), global.CMP_MONITOR, 7, 7, Flags({1, 0, 0, 0, 0, 0, 0}));
    ReadArray(SlotPath(slot, "/tutfrst", ".tut"), global.CAMP_TUT_FIRST_TIME, 8, 8, Flags({1, 1, 1, 1, 1, 0, 1, 1}));
    ReadArray(SlotPath(slot, "/tuthng", ".tut"), global.HANGAR_TUT_MONITOR, 6, 6, Flags({1, 0, 0, 0, 0, 0}));
    if (!OpenForReading(SlotPath(slot, "/tutbit", ".tut"), 2, 2, [] {
            global.TUT_LEVEL = 0;
            global.tut_level_num = 0;
        }))
        return;
    global.TUT_LEVEL = file_bin_read_byte(file);
    global.tut_level_num = file_bin_read_byte(file);
    file_bin_close(file);
}

SCRIPT(save_tutorial_state)
{
    Value slot = of(obj_ControlPanel)[save_slot];
    WriteArray(SlotPath(slot, "/tutim", ".tut"), global.IM_MONITOR);
    WriteArray(SlotPath(slot, "/tutcmp", ".tut"), global.CMP_MONITOR);
    WriteArray(SlotPath(slot, "/tutfrst", ".tut"), global.CAMP_TUT_FIRST_TIME);
    WriteArray(SlotPath(slot, "/tuthng", ".tut"), global.HANGAR_TUT_MONITOR);
    OpenForWriting(SlotPath(slot, "/tutbit", ".tut"));
    file_bin_write_byte(file, global.TUT_LEVEL);
    file_bin_write_byte(file, global.tut_level_num);
    file_bin_close(file);
}
