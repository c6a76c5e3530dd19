// The campaign header of a save slot: campaign, region counts, percentage and the two flags.
#include "game/scripts/SlotFiles.h"

VARIABLES(CAMPAIGN_PERFECT, EASY_DIFF, campaign_current, campaign_percent, f_name, file, header_region_total,
          header_region_unlocked, save_slot);

FILE_LOCAL_BEGIN
using namespace slot_files;
FILE_LOCAL_END;

SCRIPT(save_header)
{
    show_debug_message("Saving campaign header");
    OpenForWriting(SlotPath(of(obj_ControlPanel)[save_slot], "/camphead", ".chd"));
    show_debug_message("File open");
    file_bin_write_byte(file, of(obj_ControlPanel)[campaign_current]);
    file_bin_write_byte(file, of(obj_ControlPanel)[header_region_unlocked]);
    file_bin_write_byte(file, of(obj_ControlPanel)[header_region_total]);
    file_bin_write_byte(file, round(Value(100) / of(obj_ControlPanel)[header_region_total] *
                                    of(obj_ControlPanel)[header_region_unlocked]));
    file_bin_write_byte(file, of(obj_ControlPanel)[CAMPAIGN_PERFECT]);
    file_bin_write_byte(file, global.EASY_DIFF);
    file_bin_close(file);
}

SCRIPT(load_header)
{
    Value result = 0;
    f_name = SlotPath(of(obj_ControlPanel)[save_slot], "/camphead", ".chd");
    show_debug_message("Attempting to laod header file.");
    if (!file_exists(f_name)) {
        show_debug_message("Can't find file.");
        RETURN(result);
    }
    show_debug_message("File found.");
    // The saver writes six bytes; a header of four or five (written before the two flags were added) is
    // read with the missing flags at 0. Shorter or longer is damaged, and gives the values of a header
    // that names no campaign yet.
    if (!OpenForReading(f_name, 4, 6, [] {
            of(obj_ControlPanel)[campaign_current] = 0;
            of(obj_ControlPanel)[header_region_unlocked] = 0;
            of(obj_ControlPanel)[header_region_total] = 0;
            of(obj_ControlPanel)[campaign_percent] = 0;
            of(obj_ControlPanel)[CAMPAIGN_PERFECT] = 0;
            global.EASY_DIFF = 0;
        }))
        RETURN(result);
    of(obj_ControlPanel)[campaign_current] = file_bin_read_byte(file);
    of(obj_ControlPanel)[header_region_unlocked] = file_bin_read_byte(file);
    of(obj_ControlPanel)[header_region_total] = file_bin_read_byte(file);
    of(obj_ControlPanel)[campaign_percent] = file_bin_read_byte(file);
    if (file_bin_position(file) < file_bin_size(file)) of(obj_ControlPanel)[CAMPAIGN_PERFECT] = file_bin_read_byte(file);
    else of(obj_ControlPanel)[CAMPAIGN_PERFECT] = 0;
    if (file_bin_position(file) < file_bin_size(file)) global.EASY_DIFF = file_bin_read_byte(file);
    else global.EASY_DIFF = 0;
    file_bin_close(file);
    result = 1;
    RETURN(result);
}
