// The tip incrementer: any signal advances the pause menu's current tip by one.
#include "game/kit/Kit.h"

VARIABLES(current_tip);

FILE_LOCAL_BEGIN
// Without a pause menu there is no tip to advance.
void NextTip()
{
    if (!instance_exists(obj_Pause_Menu)) return;
    Value tip = of(obj_Pause_Menu)[current_tip] + 1;
    WITH(obj_Pause_Menu) { current_tip = tip; }
}
FILE_LOCAL_END;

EVENT(obj_Tip_Inc, Alarm, 10) { NextTip(); }

EVENT(obj_Tip_Inc, Alarm, 9) { NextTip(); }
