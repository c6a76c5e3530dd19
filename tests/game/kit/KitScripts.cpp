// Game functions written with the kit for its tests: they join the game's function table of this test
// program only.
#include "game/kit/Kit.h"
#include "tests/game/kit/KitScripts.h"
#include "tests/game/harness/TestVariables.h"

SCRIPT(kit_test_Add) { RETURN(argument[0] + argument[1]); }

SCRIPT(kit_test_Caller) { RETURN(kit_test_Add(2, argument[0]) * 10); }

SCRIPT(kit_test_Variables)
{
    text_Line = "own";
    global.mission_Keys = 7;
    x = 12;
    alarm[0] = 30;
    of(100001)[point] = 4;
    point += 1;
    menu_list[2][1] = "menu";
    of(100001)[y] = of(100001)[point]; // one variable written from another takes its value
    alarm[1] = alarm[0];
    RETURN(string(x) + " " + string(point) + " " + string(ds_list_size(ds_list_create())) + " " + string(y) + " " +
           string(alarm[1]));
}

SCRIPT(kit_test_With)
{
    Value total = 0;
    WITH(obj_Harness_Kit) { total += x; }
    Value after = x;
    WITH(obj_Harness_Kit) {
        if (other.x == x) continue;
        break;
    }
    Value after_break = x;
    Value none_passes = 0;
    WITH(noone) { none_passes += 1; }
    RETURN(string(total) + " " + string(after) + " " + string(after_break) + " " + string(none_passes));
}

SCRIPT(kit_test_ReturnFromWith)
{
    WITH(obj_Harness_Kit) {
        if (x > 10) RETURN(x);
    }
    RETURN(-1);
}

SCRIPT(kit_test_Inner)
{
    Value text = string(5);
    Value wrong = text - 1; // a string takes no subtraction: the runtime error
    RETURN(wrong);
}

SCRIPT(kit_test_Outer)
{
    Value before = string(1);
    RETURN(kit_test_Inner()); // KIT_OUTER_CALL_LINE
}

// An empty event still counts as a handler.
EVENT(obj_Harness, Collision_obj_Harness, 0) {}

// Events by name and by kind with a subtype, registered under the names the runner binds.
EVENT(obj_Harness_Kit, Animation_End) {}
EVENT(obj_Harness_Kit, User, 2) {}
EVENT(obj_Harness_Kit, Alarm, 11) {}
EVENT(obj_Harness_Kit, Begin_Step) {}
EVENT(obj_Harness_Kit, Async_HTTP) {}
EVENT(obj_Harness_Kit, Collision, obj_Player) {}
EVENT(obj_Harness_Kit, KeyPress, vk_f1) {}

// Ids in a queue: one live, one gone, one never made, one asleep (it keeps the alarm).
SCRIPT(kit_test_Signals)
{
    Value live = instance_create(0, 0, obj_Harness_Kit);
    Value gone = instance_create(0, 0, obj_Harness_Kit);
    Value asleep = instance_create(0, 0, obj_Harness_Kit);
    WITH(gone) instance_destroy();
    instance_deactivate_object(asleep);
    for (const Value& id : {live, gone, Value(999999), asleep}) {
        SignalAlarm(id, 3, 40);
        SignalUser(id, 2);
    }
    instance_activate_object(asleep);
    RETURN(string(of(live)[alarm][3]) + " " + string(instance_exists(gone)) + " " + string(of(asleep)[alarm][3]));
}

// The variable proxies read as numbers and text.
SCRIPT(kit_test_Reads)
{
    text_Line = "7.5";
    point = 2.75;
    global.mission_Keys = 3;
    RETURN(string(point.Int()) + " " + string(point.Real()) + " " + text_Line.String() + " " +
           string(global.mission_Keys.Int()) + " " + x.String());
}

// Many arguments through the one call form.
SCRIPT(kit_test_Many) { RETURN(string(argument.Count()) + ":" + string(argument[0]) + string(argument[11])); }
SCRIPT(kit_test_CallMany) { RETURN(kit_test_Many(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, "twelve", 13, 14, 15, 16, 17, 18)); }
