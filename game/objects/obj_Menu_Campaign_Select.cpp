// The campaign choice of a new campaign: Ceres, Mars (once it is open), return, and for a tester's text the
// debug switch and the Ceres opening cutscene straight away.
#include "game/kit/Kit.h"
#include "game/objects/MenuLabels.h"

VARIABLES(AM_ON, CAMP_DEBUG, CAN_MARS, MODE, START, USE_TUTORIAL, back_num, button_spacing, button_width, camp_room,
          campaign_current, campaign_room, current_cutscene, parent, text_from, text_step);

FILE_LOCAL_BEGIN

// The campaign recorded in the control panel, then the difficulty menu given control.
void ChooseCampaign(int32_t mapRoom, int32_t campaign)
{
    using namespace kit::vars;
    of(obj_ControlPanel)[current_cutscene] = "cut_ceres";
    of(obj_ControlPanel)[campaign_room] = mapRoom;
    of(obj_ControlPanel)[campaign_current] = campaign;
    Value made = instance_create(x, y, obj_Menu_Difficulty);
    of(made)[parent] = id;
    of(made)[AM_ON] = 1;
    of(made)[camp_room] = rm_Cutscene;
    of(made)[MODE] = Value(of(made)[START]);
    AM_ON = 0;
    of(obj_ControlPanel)[USE_TUTORIAL] = 0;
}

FILE_LOCAL_END;

EVENT(obj_Menu_Campaign_Select, Create)
{
    event_inherited();
    back_num = 2;
}

EVENT(obj_Menu_Campaign_Select, User, 15)
{
    text_from = "startcampaign";
    // The rows a player is offered are the first three; a tester's text adds the debug switch, a row that does
    // nothing and the intro after them, and shows them as its lines say.
    menu_labels::Give({"Ceres campaign", "Mars campaign", "Back"});
    event_inherited();
}

EVENT(obj_Menu_Campaign_Select, Step)
{
    event_inherited();
    if (parent == noone) show_debug_message("Error");
}

EVENT(obj_Menu_Campaign_Select, Draw)
{
    event_inherited();
    if (AM_ON > 0.5 && !(global.CAN_MARS > 0.5))
        draw_sprite(spr_Menu_Lock, -1, x + button_width - 28, y + text_step + button_spacing);
}

EVENT(obj_Menu_Campaign_Select, User, 0) { ChooseCampaign(rm_Camp_Ceres, 0); }

EVENT(obj_Menu_Campaign_Select, User, 1)
{
    if (global.CAN_MARS > 0.5) ChooseCampaign(rm_Camp_Mars, 1);
}

EVENT(obj_Menu_Campaign_Select, User, 2)
{
    // A parent that is gone is passed over: the menu still closes.
    if (instance_exists(parent)) of(parent)[AM_ON] = 1;
    instance_destroy();
}

EVENT(obj_Menu_Campaign_Select, User, 3) { global.CAMP_DEBUG = global.CAMP_DEBUG > 0.5 ? 0 : 1; }

EVENT(obj_Menu_Campaign_Select, User, 5)
{
    of(obj_ControlPanel)[current_cutscene] = "cut_ceres";
    of(obj_ControlPanel)[campaign_room] = rm_Camp_Ceres;
    room_goto(rm_Cutscene);
}
