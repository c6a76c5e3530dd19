// The mission controller's part of the HUD, drawn in its GUI event after the captures: the target
// contest's score panel, the objective pointer, the debug messages, and the ship's health gauge with the
// ring of secondary-weapon icons.
#include "game/objects/obj_ControlPanel/ControlPanel.h"

#include "game/kit/Kit.h"
#include "game/objects/NoNumber.h"

VARIABLES(DEBUG_TEXT, HEALTH_BLINK, Max_Health, OBJECTIVE_HIGHLIGHT, PMENU, RECORD_VIDEO, M_READY, blink_count,
          bomb_count, bomb_count_max, debug_queue, debug_queue_buffer, dxt, dyt, g_player_id, hud_ON,
          hud_TARGET_SCORE, missile_pod, nearest_objective_id, off_sprite, on_sprite, p_x, p_y, player_pos_x,
          player_pos_y, score_ally, score_player, wait_sprite, window_width);
SCRIPTS(draw_objective_arrow_new, draw_objective_highlight);

FILE_LOCAL_BEGIN

void DrawScorePanel()
{
    Value h = sprite_get_height(spr_Score);
    Value cx = global.window_width * 0.5;
    draw_sprite(spr_Score, 0, cx, h);
    Value text = string(of(obj_Objective_Controller)[score_player]) + " - " +
                 string(of(obj_Objective_Controller)[score_ally]);
    draw_set_font(fnt_Ocr);
    dxt = cx - string_width(text) * 0.5;
    dyt = h + 12;
    draw_set_colour(make_colour_rgb(218, 187, 31));
    draw_text(dxt, dyt, text);
}

// The highlight only between 100 and 300 pixels from the ship, when highlighting is allowed; the arrow
// from 300 on.
void DrawObjectivePointer()
{
    if (!instance_exists(global.nearest_objective_id)) global.nearest_objective_id = noone;
    if (!(control_panel::WholePart(hud_ON) > 0 && global.nearest_objective_id != noone)) return;
    Value target = global.nearest_objective_id;
    Value d = point_distance(of(target)[x], of(target)[y], global.player_pos_x, global.player_pos_y);
    if (d < 300 && control_panel::WholePart(global.OBJECTIVE_HIGHLIGHT) > 0) {
        if (d > 100) draw_objective_highlight();
    } else {
        draw_objective_arrow_new();
    }
}

// Oldest first, one line each, from a copy: the queue keeps its messages.
void DrawDebugMessages()
{
    draw_set_font(fnt_Debug);
    draw_set_colour(16711935);
    Value line_h = string_height("G");
    Value line_y = 180;
    ds_queue_copy(debug_queue_buffer, debug_queue);
    while (!ds_queue_empty(debug_queue_buffer)) {
        draw_text(20, line_y, ds_queue_dequeue(debug_queue_buffer));
        line_y += line_h;
    }
}

// Clockwise on a circle of 58 pixels round the ship from 28 degrees past straight down, loaded rounds
// first.
void DrawWeaponRing(const Value& pod)
{
    Value max = of(obj_Player_Info)[bomb_count_max];
    Value count = of(pod)[bomb_count];
    Value ready = of(pod)[M_READY];
    for (Value i = 1; i < max + 1; i += 1) {
        Value angle = 270 - i * 28;
        Value ix = p_x + lengthdir_x(58, angle);
        Value iy = p_y + lengthdir_y(58, angle);
        Value icon = off_sprite;
        if (count >= i) icon = ready ? Value(on_sprite) : Value(wait_sprite);
        draw_sprite_ext(icon, 0, ix, iy, 1, 1, 0, c_white, 1);
    }
}

// The gauge blinks four frames off and four on while the health frame is below 2.
void DrawShipGauges()
{
    p_x = global.player_pos_x - view_xview[0];
    p_y = global.player_pos_y - view_yview[0];
    Value s = window_get_width() / view_wview[0];
    p_x = p_x * s;
    p_y = p_y * s;
    Value hf = kit::fn::round(12 / global.Max_Health * health);
    if (hf < 2) {
        if (std::fmod(Value(blink_count).Real(), 4) == 0)
            HEALTH_BLINK = HEALTH_BLINK ? 0 : 1;
        blink_count += 1;
    } else {
        HEALTH_BLINK = 1;
        blink_count = 0;
    }
    if (HEALTH_BLINK) draw_sprite_ext(spr_Overlay_Health, hf, p_x, p_y - 46, 1, 1, 0, c_white, 1);
    // A ship whose secondary weapon has no pod never set the pod's id: no ring then.
    Value pod = of(global.g_player_id)[missile_pod];
    if (!shot::HoldsNoValue(pod) && instance_exists(pod)) DrawWeaponRing(pod);
}

FILE_LOCAL_END;

EVENT(obj_ControlPanel, Draw_GUI)
{
    control_panel::DrawCaptures();
    if (hud_TARGET_SCORE) DrawScorePanel();
    if (!global.RECORD_VIDEO && !global.PMENU) DrawObjectivePointer();
    if (DEBUG_TEXT) DrawDebugMessages();
    if (!global.RECORD_VIDEO && !global.PMENU && hud_ON && instance_exists(global.g_player_id)) DrawShipGauges();
}
