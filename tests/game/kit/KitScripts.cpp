// Game functions written with the kit for its tests: they join the game's function table of this test
// program only.
#include "game/kit/Kit.h"
#include "tests/game/kit/KitScripts.h"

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
