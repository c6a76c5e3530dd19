// The objective controller's user events: nothing (0), the console listing of its objective and arrow
// lists (1), the path-finding grids made again (2), and the mission's tip lines from its tip file (3).
#include "game/kit/Kit.h"
#include "game/scripts/TextLines.h"

VARIABLES(LANG, grid_size, grid_size_large, link_grid, mission_tip, objective_arrow_list,
          objective_monitor_list, path_grid, path_grid_large, tip_file);
SCRIPTS(set_pf_grid, set_pf_basic_grid);

FILE_LOCAL_BEGIN
// One line per entry: its object and position, or the error line for an entry that names no instance.
void ListEntries(const Value& list, const char* missing, const char* label)
{
    if (ds_list_empty(list)) return;
    for (Value i = 0; i < ds_list_size(list); i += 1) {
        Value e = ds_list_find_value(list, i);
        if (!instance_exists(e)) show_debug_message(missing);
        WITH(e) { show_debug_message(label + string(object_get_name(object_index)) + " x:" + string(x) + " y:" + string(y)); }
    }
}
FILE_LOCAL_END;

EVENT(obj_Objective_Controller, User, 0) {}

EVENT(obj_Objective_Controller, User, 1)
{
    ListEntries(objective_monitor_list, "Error - Objective object does not exists.", "Objective:");
    ListEntries(objective_arrow_list, "Error - Arrow object does not exists.", "Arrow:");
}

EVENT(obj_Objective_Controller, User, 2)
{
    // The grids held before go first, as the rebuild alarm does.
    mp_grid_destroy(global.path_grid);
    mp_grid_destroy(global.path_grid_large);
    mp_grid_destroy(global.link_grid);
    global.path_grid = set_pf_grid(global.grid_size);
    global.path_grid_large = set_pf_grid(global.grid_size_large);
    global.link_grid = set_pf_basic_grid(8);
}

EVENT(obj_Objective_Controller, User, 3)
{
    Value name = working_directory + "Localisation/" + global.LANG + "/objectives/tips/" + tip_file + ".txt";
    mission_tip = 0;
    // The tips' count is the room's own; only a missing file can be told.
    text_lines::Text text = text_lines::Read(name);
    text_lines::Short(text, 0, "the mission has no tips");
    for (Value i = 0; i < text.Count(); i += 1) mission_tip[i] = text_lines::Line(text, i, "");
}
