// The tip trigger: any signal sets the pause menu's current tip to its tip number.
#include "game/kit/Kit.h"

VARIABLES(current_tip, tip_num);

FILE_LOCAL_BEGIN
void SetTip()
{
    Value tip = tip_num;
    WITH(obj_Pause_Menu) { current_tip = tip; }
}
FILE_LOCAL_END;

EVENT(obj_Tip_Trigger, Create) { tip_num = 0; }

EVENT(obj_Tip_Trigger, Alarm, 10) { SetTip(); }

EVENT(obj_Tip_Trigger, Alarm, 9) { SetTip(); }
