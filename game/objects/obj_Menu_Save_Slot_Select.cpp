// The six save slots: a new campaign begins in any slot, a saved one is continued from a used slot.
#include "game/kit/Kit.h"
#include "game/scripts/SlotFiles.h"

VARIABLES(AM_ON, CAMPAIGN_LIVE, CAMPAIGN_START, CAMP_DEBUG, CONTINUE, DIFF, DRAW_DOWN_ARROW, DRAW_UP_ARROW, EASY_DIFF,
          MENU_LARGE, MODE, START, active, active_lx, active_ly, active_rx, active_ry, back_num, button_spacing,
          button_width, camp_name, camp_room, campaign_current, commas, campaign_percent, db_filenum, entry_col, file_name,
          fnt_col_green, fnt_col_green_dk, header_region_total, header_region_unlocked, menu_diff, menu_max,
          menu_offset, menu_size, parent, save_slot, slot, slot_available, slot_campaign, slot_damaged, slot_room, text_step);
SCRIPTS(camp_ini_save, load_game, load_header, save_game);

FILE_LOCAL_BEGIN

// The slot the save scripts work on: the menus name it in db_filenum, and the slot files are found
// through the control panel's save_slot, so both carry it.
void PickSlot(const kit::Value& n)
{
    using namespace kit::vars;
    of(obj_ControlPanel)[db_filenum] = n;
    of(obj_ControlPanel)[save_slot] = n;
}

// What slot_damaged holds for a slot: its header could not be read, or it names a campaign the game does not
// know (a damaged campaign byte).
constexpr int kHeaderCut = 1;
constexpr int kCampaignUnknown = 2;

// A new campaign over a slot whose header could not be read (or names no campaign the game knows): the
// player is asked first, and only a yes keeps the damaged header aside and lets the new campaign write the
// slot.
bool StartOverDamaged(int n)
{
    using namespace kit::vars;
    if (!(slot_damaged[n] > 0.5)) return true;
    Value header = slot_files::SlotPath(n, "/camphead", ".chd");
    Value text = "Save slot " + string(n) + " holds a campaign whose header " +
                 (slot_damaged[n] == kCampaignUnknown ? Value("names no campaign the game knows")
                                                      : Value("could not be read")) +
                 " (" + slot_files::RealPath(header) +
                 ").\r\rStart a new campaign over it? Yes keeps the damaged header aside and starts anew in this "
                 "slot; No leaves the slot as it was.";
    if (!(show_question(text) > 0.5)) return false;
    slot_files::KeepDamaged(header);
    return true;
}

void ChooseSlot(int n)
{
    using namespace kit::vars;
    PickSlot(n);
    if (MODE == START && StartOverDamaged(n)) event_user(14);
    if (MODE == CONTINUE && slot_damaged[n] == kCampaignUnknown) {
        // Which campaign's map and rules would apply is not known: the slot stays as it is, and the player is
        // told why it cannot be continued.
        show_message("Save slot " + string(n) + " cannot be continued: its header (" +
                     slot_files::RealPath(slot_files::SlotPath(n, "/camphead", ".chd")) + ") names campaign " +
                     string(slot_campaign[n]) +
                     ", which the game does not know (it is damaged). The slot is kept as it is; a new campaign in it "
                     "asks first.");
        return;
    }
    if (MODE == CONTINUE && slot_available[n] > 0.5) event_user(13);
}

FILE_LOCAL_END;

EVENT(obj_Menu_Save_Slot_Select, Create)
{
    event_inherited();
    START = 0;
    CONTINUE = 1;
    MODE = START;
    camp_room = noone;
    back_num = 6;
    DIFF = 0;
}

// The entries built from the slots' headers instead of a text file, then the framework's layout.
EVENT(obj_Menu_Save_Slot_Select, User, 15)
{
    Value current = of(obj_ControlPanel)[campaign_current];
    camp_name[0] = "Ceres";
    camp_name[1] = "Mars";
    camp_room[0] = rm_Camp_Ceres;
    camp_room[1] = rm_Camp_Mars;
    slot_available[0] = 0;
    for (slot = 0; slot <= 5; slot += 1) {
        commas[slot] = "Slot " + string(slot) + " - Empty";
        entry_col[slot] = fnt_col_green_dk;
        active[slot] = 0;
        slot_damaged[slot] = 0;
        PickSlot(slot);
        Value read = 0;
        bool damaged = !slot_files::FindDamaged([&] { read = load_header(); }).empty();
        if (damaged) {
            // A header that could not be read is a used slot, not an empty one: continuing it asks about the
            // header with the rest of the slot (a header that names no campaign reads as the first one's), and
            // a new campaign there asks first.
            commas[slot] = "Slot " + string(slot) + " - Damaged";
            entry_col[slot] = fnt_col_green;
            active[slot] = 1;
            slot_room[slot] = camp_room[0];
            slot_available[slot] = 1;
            slot_damaged[slot] = kHeaderCut;
        } else if (read > 0.5 && !(of(obj_ControlPanel)[campaign_current] == 0 || of(obj_ControlPanel)[campaign_current] == 1)) {
            // A header of a campaign the game does not know (its campaign byte damaged) is a damaged slot:
            // continuing it says why, and a new campaign there asks first.
            commas[slot] = "Slot " + string(slot) + " - Damaged";
            entry_col[slot] = fnt_col_green;
            active[slot] = 1;
            slot_room[slot] = noone;
            slot_available[slot] = 0;
            slot_damaged[slot] = kCampaignUnknown;
            slot_campaign[slot] = of(obj_ControlPanel)[campaign_current];
        } else if (read > 0.5) {
            Value p = of(obj_ControlPanel)[campaign_percent];
            Value c = of(obj_ControlPanel)[campaign_current];
            commas[slot] = "Slot " + string(slot) + " - " + camp_name[c] + " - " + string(p) + "%";
            entry_col[slot] = fnt_col_green;
            active[slot] = 1;
            slot_room[slot] = camp_room[c];
            slot_available[slot] = 1;
        } else {
            slot_available[slot] = 0;
        }
    }
    of(obj_ControlPanel)[campaign_current] = current;
    commas[6] = "Return";
    entry_col[6] = fnt_col_green;
    active[6] = 1;
    of(obj_ControlPanel)[campaign_current] = current;
    menu_size = array_length_1d(commas);
    MENU_LARGE = menu_size > menu_max ? 1 : 0;
    menu_offset = 0;
    menu_diff = menu_size - menu_max;
    DRAW_UP_ARROW = 0;
    DRAW_DOWN_ARROW = MENU_LARGE;
    Value rows = MENU_LARGE == 1 ? menu_max : menu_size;
    for (Value i = 0; i < rows; i += 1) {
        active_lx[i] = x;
        active_ly[i] = y + i * text_step + i * button_spacing;
        active_rx[i] = x + button_width;
        active_ry[i] = active_ly[i] + text_step;
    }
}

EVENT(obj_Menu_Save_Slot_Select, User, 0) { ChooseSlot(0); }
EVENT(obj_Menu_Save_Slot_Select, User, 1) { ChooseSlot(1); }
EVENT(obj_Menu_Save_Slot_Select, User, 2) { ChooseSlot(2); }
EVENT(obj_Menu_Save_Slot_Select, User, 3) { ChooseSlot(3); }
EVENT(obj_Menu_Save_Slot_Select, User, 4) { ChooseSlot(4); }
EVENT(obj_Menu_Save_Slot_Select, User, 5) { ChooseSlot(5); }

EVENT(obj_Menu_Save_Slot_Select, User, 6)
{
    if (instance_exists(parent)) of(parent)[AM_ON] = 1;
    of(obj_ControlPanel)[campaign_current] = 0;
    instance_destroy();
}

// A new campaign in the chosen slot: the control panel's fresh set-up, the save, then the cutscene room.
EVENT(obj_Menu_Save_Slot_Select, User, 14)
{
    show_debug_message("#### Starting campaign. ####");
    if (global.CAMP_DEBUG > 0.5) {
        show_debug_message("Starting debug campaign");
        WITH(obj_ControlPanel) { event_user(2); }
    } else {
        show_debug_message("Starting normal campaign");
        WITH(obj_ControlPanel) { event_user(1); }
    }
    of(obj_ControlPanel)[header_region_total] = 22;
    of(obj_ControlPanel)[header_region_unlocked] = 0;
    global.EASY_DIFF = DIFF;
    save_game();
    global.CAMPAIGN_LIVE = 1;
    global.CAMPAIGN_START = 1;
    camp_ini_save();
    room_goto(camp_room);
}

// The chosen slot's campaign loaded, its objective texts for Ceres, then its map.
EVENT(obj_Menu_Save_Slot_Select, User, 13)
{
    global.CAMPAIGN_LIVE = 1;
    global.CAMPAIGN_START = 0;
    camp_ini_save();
    // A damaged slot the player chose to leave as it was is not played (nor saved over): the menu stays.
    if (!(load_game() > 0.5)) return;
    if (of(obj_ControlPanel)[campaign_current] == 0) {
        WITH(obj_ControlPanel)
        {
            file_name = "objective_ceres";
            event_user(4);
        }
    }
    room_goto(slot_room[Value(of(obj_ControlPanel)[db_filenum])]);
}
