// The campaign region state of a save slot: five arrays of region values and the two plain values, with
// the ship set-up after them; the cloud forms leave the ship set-up alone.
#include "game/scripts/SlotFiles.h"

VARIABLES(f_size, file, region_exp_factor_ceres, region_exp_percent_ceres, region_exploit_ceres,
          region_owned_ceres, region_resources_ceres, resource_points, save_slot, zuvaz_health);
SCRIPTS(load_ship_setup, save_ship_setup);

FILE_LOCAL_BEGIN
using namespace slot_files;
FILE_LOCAL_END;

FILE_LOCAL_BEGIN

// A region array's file has a byte per region of the map (24); winning a defence mission (nodes 23 to 26)
// marks its node in the owned, percent and factor arrays, which then have up to 27.
constexpr int kRegions = 24;
constexpr int kWithDefence = 27;

// The region arrays and the two values as the control panel makes them.
StartArray Regions(int value)
{
    return {kRegions, [value](const Value&) { return Value(value); }};
}
void StartFloats()
{
    of(obj_ControlPanel)[resource_points] = 0;
    of(obj_ControlPanel)[zuvaz_health] = 6;
}

void LoadRegions(const Value& slot)
{
    show_debug_message("Loading campaign data");
    show_debug_message("Loading owned regions");
    ReadArray(SlotPath(slot, "/regown", ".cmp"), of(obj_ControlPanel)[region_owned_ceres], kRegions, kWithDefence, Regions(0));
    show_debug_message("Loading exploit levels");
    ReadArray(SlotPath(slot, "/regexp", ".cmp"), of(obj_ControlPanel)[region_exploit_ceres], kRegions, kRegions, Regions(0));
    show_debug_message("Loading exploit levels");
    ReadArray(SlotPath(slot, "/regexpper", ".cmp"), of(obj_ControlPanel)[region_exp_percent_ceres], kRegions, kWithDefence,
              Regions(0));
    show_debug_message("Loading exploit levels");
    ReadArray(SlotPath(slot, "/regexpfac", ".cmp"), of(obj_ControlPanel)[region_exp_factor_ceres], kRegions, kWithDefence,
              Regions(0));
    ReadArray(SlotPath(slot, "/regres", ".cmp"), of(obj_ControlPanel)[region_resources_ceres], kRegions, kRegions, Regions(100));
    // Two bytes; Zuvaz's health counts its pips, 0 to 6 (a larger one would index past them).
    Value path = SlotPath(slot, "/regflt", ".cmp");
    if (!OpenForReading(path, 2, 2, StartFloats)) return;
    Value points = file_bin_read_byte(file);
    Value health = file_bin_read_byte(file);
    file_bin_close(file);
    if (health > 6) {
        StartFloats();
        SetAside(path);
        return;
    }
    of(obj_ControlPanel)[resource_points] = points;
    of(obj_ControlPanel)[zuvaz_health] = health;
}

void SaveRegions(const Value& slot)
{
    show_debug_message("Loading camapaign data");
    show_debug_message("Saving owned regions");
    WriteArray(SlotPath(slot, "/regown", ".cmp"), of(obj_ControlPanel)[region_owned_ceres]);
    show_debug_message("Saveing exploit levels");
    WriteArray(SlotPath(slot, "/regexp", ".cmp"), of(obj_ControlPanel)[region_exploit_ceres]);
    show_debug_message("Saveing exploit levels");
    WriteArray(SlotPath(slot, "/regexpper", ".cmp"), of(obj_ControlPanel)[region_exp_percent_ceres]);
    show_debug_message("Saveing exploit levels");
    WriteArray(SlotPath(slot, "/regexpfac", ".cmp"), of(obj_ControlPanel)[region_exp_factor_ceres]);
    WriteArray(SlotPath(slot, "/regres", ".cmp"), of(obj_ControlPanel)[region_resources_ceres]);
    OpenForWriting(SlotPath(slot, "/regflt", ".cmp"));
    file_bin_write_byte(file, of(obj_ControlPanel)[resource_points]);
    file_bin_write_byte(file, of(obj_ControlPanel)[zuvaz_health]);
    file_bin_close(file);
}

FILE_LOCAL_END;

SCRIPT(load_campaign_data)
{
    LoadRegions(of(obj_ControlPanel)[save_slot]);
    load_ship_setup();
}

SCRIPT(save_campaign_data)
{
    SaveRegions(of(obj_ControlPanel)[save_slot]);
    save_ship_setup();
}

SCRIPT(cloud_load_campaign_data) { LoadRegions(of(obj_ControlPanel)[save_slot]); }

SCRIPT(cloud_save_campaign_data) { SaveRegions(of(obj_ControlPanel)[save_slot]); }
