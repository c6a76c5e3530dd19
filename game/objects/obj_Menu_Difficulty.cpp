// The difficulty of a new campaign, easy or standard, handed to the save-slot menu it opens.
#include "game/kit/Kit.h"
#include "game/objects/MenuLabels.h"

VARIABLES(AM_ON, CONTINUE, DIFF, EASY_DIFF, MODE, START, back_num, camp_room, parent, text_from);

FILE_LOCAL_BEGIN

void ChooseDifficulty(int easy)
{
    using namespace kit::vars;
    global.EASY_DIFF = easy;
    Value made = instance_create(x, y, obj_Menu_Save_Slot_Select);
    of(made)[parent] = id;
    of(made)[AM_ON] = 1;
    of(made)[camp_room] = camp_room;
    of(made)[MODE] = MODE;
    of(made)[DIFF] = easy;
    AM_ON = 0;
}

FILE_LOCAL_END;

EVENT(obj_Menu_Difficulty, Create)
{
    event_inherited();
    back_num = 2;
    camp_room = noone;
    START = 0;
    CONTINUE = 1;
    MODE = START;
}

EVENT(obj_Menu_Difficulty, User, 15)
{
    text_from = "difficulty";
    menu_labels::Give({"Easy", "Standard", "Back"});
    event_inherited();
}

EVENT(obj_Menu_Difficulty, User, 0) { ChooseDifficulty(1); }
EVENT(obj_Menu_Difficulty, User, 1) { ChooseDifficulty(0); }

EVENT(obj_Menu_Difficulty, User, 2)
{
    // A parent that is gone is passed over: the menu still closes.
    if (instance_exists(parent)) of(parent)[AM_ON] = 1;
    instance_destroy();
}
