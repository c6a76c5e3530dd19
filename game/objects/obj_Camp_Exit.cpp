// The campaign exit console: the Zuvaz's health pips and the resource points, the status check that opens
// the game-over screen and sets the defence level, the defend screen while an attack is pending, the
// victory pop-up once per visit, the autosave, and the way back to the front end.
#include "game/kit/Kit.h"

#include <cmath>

// Judges the state of the campaign from the control panel's health and resource points: whether it
// is lost, how fast the health pips blink and how high the defence level stands. That check is
// user event 0, run at the end of creation and again at room start, where the test for a pending
// attack relies on the ZUVAZ_ALIVE it leaves. Step watches for victory, and Draw blinks the pips
// with the rate the check chose. RP_CHECK and the two region counts start at 0 and are only read
// by the other events here.
VARIABLES(AM_ON, CAMP_MAP_ACTIVE, CAMP_TUT_FIRST_TIME, CMP_MONITOR, DEFEND_ZUVAZ, DRAW_PIP, FLASH_ON,
          GAMEPAD_CONTROLS, OWNED, REPAIR_REGION, RP_CHECK, WIN_CHECK, ZUVAZ_ALIVE, available_rp,
          controlled_regions, defend_level, exploit_level, exploitable_resource, h_pip_col, h_pip_col_off,
          h_pip_gap, h_pip_h, h_pip_w, h_pip_x, h_pip_y, min_rp, mission_rp_cost, parent, pip_count, pip_rate,
          resource_points, total_regions, total_rp, zuvaz_health);
SCRIPTS(save_game);

EVENT(obj_Camp_Exit, Create)
{
    ZUVAZ_ALIVE = 1;
    WIN_CHECK = 1;
    total_rp = 0;
    available_rp = 0;
    min_rp = 0;
    RP_CHECK = 0;
    alarm[0] = 5;
    skeleton_animation_set("idle");
    h_pip_x = 267;
    h_pip_y = 36;
    h_pip_w = 18;
    h_pip_h = 24;
    h_pip_gap = 6;
    // Both colour arrays are indexed by the health itself, 0 to 6, so a higher health would need a
    // further entry in each.
    h_pip_col[0] = 255;
    h_pip_col[1] = 255;
    h_pip_col[2] = make_colour_rgb(255, 127, 0);
    h_pip_col[3] = 65535;
    h_pip_col[4] = 65535;
    h_pip_col[5] = 65280;
    h_pip_col[6] = 65280;
    h_pip_col_off[0] = 128;
    h_pip_col_off[1] = 128;
    h_pip_col_off[2] = make_colour_rgb(179, 45, 0);
    h_pip_col_off[3] = 32896;
    h_pip_col_off[4] = 32896;
    h_pip_col_off[5] = 32768;
    h_pip_col_off[6] = 32768;
    DRAW_PIP = 1;
    FLASH_ON = 0;
    pip_count = 0;
    pip_rate = 1;
    total_regions = 0;
    controlled_regions = 0;
    // Runs last because the check sets ZUVAZ_ALIVE, FLASH_ON and pip_rate, which the starting
    // values above would otherwise overwrite.
    event_user(0);
}

EVENT(obj_Camp_Exit, Alarm, 0) { save_game(); }

// The status check.
EVENT(obj_Camp_Exit, User, 0)
{
    switch (static_cast<int64_t>(Value(of(obj_ControlPanel)[zuvaz_health]).Real())) {
    case 0:
        ZUVAZ_ALIVE = 0;
        instance_create(0, 0, obj_Camp_Game_Over);
        break;
    case 1:
    case 2:
    case 3:
    case 4: {
        // Draws between two blink toggles, taken at health minus 1: health 1 gives 10 and health 4
        // gives 30, so the pips blink faster as the health falls.
        static const int rates[] = {10, 15, 20, 30};
        DRAW_PIP = 1;
        FLASH_ON = 1;
        pip_count = 0;
        pip_rate = rates[static_cast<int64_t>(Value(of(obj_ControlPanel)[zuvaz_health]).Real()) - 1];
        break;
    }
    case 5:
    case 6:
        DRAW_PIP = 1;
        FLASH_ON = 0;
        pip_count = 0;
        pip_rate = 1;
        break;
    default: break;
    }
    if (RP_CHECK > 0.5) {
        available_rp = 0;
        min_rp = 10;
        // Inside the WITH block plain names belong to the region, so the console's own totals are
        // reached through this id.
        Value console = id;
        WITH(obj_Region_Parent)
        {
            if (static_cast<int64_t>(Value(OWNED).Real()) > 0 && !(REPAIR_REGION > 0.5)) {
                Value yield = exploitable_resource;
                Value total = yield;
                // Adds what the remaining exploits would still bring, each half the last one
                // rounded up, plus 1. A resource of 20 at exploit level 2 counts 20 + 11 + 7 = 38;
                // from level 4 on only the 20 counts.
                for (Value k = exploit_level; k < 4; k += 1) {
                    yield = kit::fn::ceil(yield * 0.5) + 1;
                    total += yield;
                }
                of(console)[available_rp] += total;
            }
            // Finds the cheapest open mission in a region not owned. The search starts at 10, so
            // min_rp never ends above that.
            if (static_cast<int64_t>(Value(AM_ON).Real()) > 0 && !(OWNED > 0.5) && mission_rp_cost < of(console)[min_rp])
                of(console)[min_rp] = mission_rp_cost;
        }
        total_rp = of(obj_ControlPanel)[resource_points] + available_rp;
        // The campaign is lost when even exploiting every usable region could not pay for the
        // cheapest mission: 4 points in hand and 3 to gain fall short of 10.
        if (total_rp < min_rp) {
            ZUVAZ_ALIVE = 0;
            instance_create(0, 0, obj_Camp_Game_Over);
        }
        // Points in hand are too few, whatever the regions could still yield: this raises tutorial
        // lesson 5, once, as its first-time flag is cleared with it.
        if (of(obj_ControlPanel)[resource_points] < min_rp && global.CAMP_TUT_FIRST_TIME[5] > 0.5) {
            global.CAMP_TUT_FIRST_TIME[5] = 0;
            global.CMP_MONITOR[5] = 1;
        }
    }
    of(obj_ControlPanel)[defend_level] = 0;
    // Scales the controlled share to 0 to 10, rounded down: 3 of 8 regions give 3.75, so 3. With
    // no regions counted the level stays 0 and nothing is divided by zero.
    if (total_regions > 0) of(obj_ControlPanel)[defend_level] = kit::fn::floor((10 / Value(total_regions)) * controlled_regions);
}

// Leaving the campaign.
EVENT(obj_Camp_Exit, User, 1)
{
    save_game();
    room_goto(FrontEnd);
}

EVENT(obj_Camp_Exit, Room_Start)
{
    event_user(0);
    if (static_cast<int64_t>(Value(global.DEFEND_ZUVAZ).Real()) > 0 && static_cast<int64_t>(Value(ZUVAZ_ALIVE).Real()) > 0) {
        global.CAMP_MAP_ACTIVE = 0;
        Value defend = instance_create(0, 0, obj_Camp_Defend);
        of(defend)[parent] = -4;
    }
}

EVENT(obj_Camp_Exit, Step)
{
    if (WIN_CHECK > 0.5 && controlled_regions >= total_regions) {
        instance_create(0, 0, obj_Campaign_Message_Win);
        WIN_CHECK = 0;
        global.CAMP_MAP_ACTIVE = 0;
    }
    if (global.GAMEPAD_CONTROLS > 0.5 && gamepad_button_check_pressed(0, gp_select)) event_user(1);
}

EVENT(obj_Camp_Exit, Mouse, 4)
{
    if (point_in_rectangle(mouse_x, mouse_y, 0, 0, 132, 98)) event_user(1);
}

EVENT(obj_Camp_Exit, Draw)
{
    draw_self();
    draw_set_colour(65280);
    draw_set_font(fnt_Resource_Points);
    draw_text(54, 200, string(of(obj_ControlPanel)[resource_points]));
    if (FLASH_ON > 0.5) {
        // The count restarts at 0 with each check that sets a rate, so the first flashing draw
        // already toggles the pips to their off colours.
        if (std::fmod(pip_count.Real(), pip_rate.Real()) == 0) DRAW_PIP = DRAW_PIP > 0.5 ? 0 : 1;
        pip_count += 1;
    }
    Value health = of(obj_ControlPanel)[zuvaz_health];
    draw_set_colour(DRAW_PIP > 0.5 ? Value(h_pip_col[health]) : Value(h_pip_col_off[health]));
    for (Value i = 0; i < health; i += 1) {
        // Each pip starts one width and one gap after the last: 267, 291, 315.
        Value left = h_pip_x + i * h_pip_w + i * h_pip_gap;
        draw_rectangle(left, h_pip_y, left + h_pip_w, h_pip_y + h_pip_h, false);
    }
}
