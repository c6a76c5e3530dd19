// The objective controller's monitor and arrow lists, its reset between missions, the victory check's
// arming and the nearest of a list of instances.
#include "game/kit/Kit.h"

// Keeps two lists of ids on the objective controller, where adding refuses a duplicate and
// deleting goes by value, and runs the victory check's cycle: queuing an objective arms the check,
// the reset disarms it and empties the queue. The nearest search is separate and works on whatever
// list it is given, measuring from the calling instance.
VARIABLES(a, has_won, next_Room, objective_List, objective_arrow_list, objective_collect,
          objective_controller, objective_destroy, objective_disable, objective_monitor_list,
          score_race_times, temp_list, temp_priority, victory_Check);

FILE_LOCAL_BEGIN
// Appends the id unless the list already holds it.
void AddOnce(const Value& list, const Value& id, const char* refusal)
{
    // The find gives -1 for an absent id, so index 0 already counts as held.
    if (ds_list_find_index(list, id) >= 0) {
        show_debug_message(refusal);
        return;
    }
    ds_list_add(list, id);
}

// Removes every entry equal to the id.
void RemoveAll(const Value& list, const Value& id)
{
    // The index advances only when nothing is deleted, because a deletion moves the later entries
    // down: removing 7 from 7, 7, 9 deletes twice at index 0, then steps past 9.
    for (Value i = 0; i < ds_list_size(list);) {
        if (ds_list_find_value(list, i) == id)
            ds_list_delete(list, i);
        else
            i += 1;
    }
}
FILE_LOCAL_END;

SCRIPT(obj_add) { AddOnce(of(obj_Objective_Controller)[objective_monitor_list], argument[0], "Trying to add objective twice"); }

SCRIPT(arw_add) { AddOnce(of(obj_Objective_Controller)[objective_arrow_list], argument[0], "Trying to add arrow pointer twice"); }

SCRIPT(obj_del)
{
    Value list = of(obj_Objective_Controller)[objective_monitor_list];
    Value at = ds_list_find_index(list, argument[0]);
    // Drops the first match if there is one; the sweep below takes any further copies.
    if (at >= 0) ds_list_delete(list, at);
    RemoveAll(list, argument[0]);
}

SCRIPT(arw_del) { RemoveAll(of(obj_Objective_Controller)[objective_arrow_list], argument[0]); }

SCRIPT(objective_reset)
{
    // The monitor and arrow lists are not cleared here; they change through the add and delete
    // scripts.
    of(global.objective_controller)[victory_Check] = 0;
    show_debug_message("Objectives reset.");
    ds_queue_clear(of(global.objective_controller)[objective_List]);
    ds_list_clear(of(global.objective_controller)[objective_disable]);
    ds_list_clear(of(global.objective_controller)[objective_destroy]);
    ds_list_clear(of(global.objective_controller)[objective_collect]);
    ds_list_clear(of(global.objective_controller)[score_race_times]);
}

SCRIPT(setup_Objective)
{
    ds_queue_enqueue(of(obj_Objective_Controller)[objective_List], argument[0]);
    of(obj_Objective_Controller)[victory_Check] = 1;
    of(obj_Objective_Controller)[has_won] = 0;
    of(obj_Objective_Controller)[next_Room] = 15;
}

SCRIPT(get_nearest_objective)
{
    temp_list = ds_list_create();
    ds_list_copy(temp_list, argument[0]);
    show_debug_message("Objective list size: " + string(ds_list_size(temp_list)));
    temp_priority = ds_priority_create();
    // Each entry must be a live instance, since its position and object name are read. The
    // distance serves as priority, so of entries at 300 and 120 the one at 120 comes out first.
    for (a = 0; a < ds_list_size(temp_list); a += 1) {
        Value entry = ds_list_find_value(temp_list, a);
        Value distance = point_distance(x, y, of(entry)[x], of(entry)[y]);
        ds_priority_add(temp_priority, entry, distance);
        show_debug_message("Distance to object " + object_get_name(of(entry)[object_index]) + " is " + string(distance));
    }
    Value result = ds_priority_delete_min(temp_priority);
    // Both structures are made anew on each call and are not freed by themselves, so they must be
    // destroyed before returning.
    ds_list_destroy(temp_list);
    ds_priority_destroy(temp_priority);
    RETURN(result);
}
