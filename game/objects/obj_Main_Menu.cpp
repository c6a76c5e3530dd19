// The title's main menu: continue (only when a save slot is used), new campaign, options, credits, quit.
#include "game/kit/Kit.h"
#include "game/objects/MenuLabels.h"
#include "game/scripts/SlotFiles.h"

VARIABLES(AM_ON, CONTINUE, MODE, active, back_num, campaign_current, db_filenum, entry_col, fnt_col_green_dk, parent,
          save_slot, slot, text_from);
SCRIPTS(load_header);

FILE_LOCAL_BEGIN

// Opens a sub-menu of that object at this menu's place and gives it control.
kit::Value OpenSubMenu(int32_t object)
{
    using namespace kit::vars;
    Value made = instance_create(x, y, object);
    of(made)[parent] = id;
    of(made)[AM_ON] = 1;
    return made;
}

FILE_LOCAL_END;

EVENT(obj_Main_Menu, Create)
{
    event_inherited();
    back_num = 4;
}

// The list, then the save-slot probe: the continue entry is dark and inert while no slot has a header
// (a damaged one counts: the slot is used).
EVENT(obj_Main_Menu, User, 15)
{
    text_from = "mainmenu";
    menu_labels::Give({"Continue", "New campaign", "Options", "Credits", "Quit"});
    event_inherited();
    Value found = 0;
    Value current = of(obj_ControlPanel)[campaign_current];
    for (slot = 0; slot <= 5; slot += 1) {
        // The slot files are found through the control panel's save_slot: it carries the slot too.
        of(obj_ControlPanel)[db_filenum] = slot;
        of(obj_ControlPanel)[save_slot] = slot;
        // A header that could not be read still tells of a used slot (the slot menu asks about it).
        Value read = 0;
        bool damaged = !slot_files::FindDamaged([&] { read = load_header(); }).empty();
        if (read == 1 || damaged) found = 1;
    }
    of(obj_ControlPanel)[campaign_current] = current;
    if (found == 0) {
        entry_col[0] = fnt_col_green_dk;
        active[0] = 0;
    }
}

EVENT(obj_Main_Menu, User, 0)
{
    if (active[0] != 1) return;
    Value made = OpenSubMenu(obj_Menu_Save_Slot_Select);
    of(made)[MODE] = Value(of(made)[CONTINUE]);
    AM_ON = 0;
}

EVENT(obj_Main_Menu, User, 1)
{
    OpenSubMenu(obj_Menu_Campaign_Select);
    AM_ON = 0;
}

EVENT(obj_Main_Menu, User, 2)
{
    OpenSubMenu(obj_Menu_Options);
    AM_ON = 0;
}

EVENT(obj_Main_Menu, User, 3)
{
    OpenSubMenu(obj_Menu_Credits);
    AM_ON = 0;
}

EVENT(obj_Main_Menu, User, 4) { game_end(); }
