// The HUD's objective pointer, drawn by the control panel in GUI pixels: the arrow beside the ship, the
// marker over the objective, and the older script that does both.
#include "game/kit/Kit.h"
#include "game/objects/NoNumber.h"

VARIABLES(HL_ROTATE, OBJECTIVE_HIGHLIGHT, SCALE_UP, angle_to_objective, g_player_id, hl_sprite, n_x, n_y,
          nearest_objective_id, of_rot, oh_offest_x, oh_offest_y, oh_scale, oh_type, p_x, p_y, player_pos_x,
          player_pos_y, spr_ind, sprite_x, sprite_y);

FILE_LOCAL_BEGIN
// Room pixels to GUI pixels for view 0, the same scale both ways.
Value Scale() { return window_get_width() / view_wview[0]; }

// A marker setting of the target, 0 when the target never set it: a race gate or a boarding pod is the
// nearest objective too, with no kind or offsets of its own.
Value Marker(const Value& target, const kit::InstanceVar& setting)
{
    Value v = of(target)[setting];
    return shot::HoldsNoValue(v) ? Value(0) : v;
}
FILE_LOCAL_END;

SCRIPT(draw_objective_arrow_new)
{
    if (!(instance_exists(global.g_player_id) && instance_exists(global.nearest_objective_id))) return;
    Value target = global.nearest_objective_id;
    angle_to_objective = point_direction(global.player_pos_x, global.player_pos_y, of(target)[x], of(target)[y]);
    p_x = (global.player_pos_x - view_xview[0]) * Scale();
    p_y = (global.player_pos_y - view_yview[0]) * Scale();
    sprite_x = p_x + lengthdir_x(128, angle_to_objective);
    sprite_y = p_y + lengthdir_y(128, angle_to_objective);
    draw_sprite_ext(spr_Hud_Obj_Arrow, image_index, sprite_x, sprite_y, 1, 1, angle_to_objective, c_white, 1);
}

SCRIPT(draw_objective_highlight)
{
    Value target = global.nearest_objective_id;
    HL_ROTATE = 0;
    switch (static_cast<int>(Marker(target, oh_type).Real())) {
    case 1: hl_sprite = spr_Objective_Land; break;
    case 2: hl_sprite = spr_Objective_Pickup; break;
    case 3: hl_sprite = spr_Objective_Dropoff; break;
    case 4: hl_sprite = spr_Objective_Eye; break;
    default:
        hl_sprite = spr_Objective_Highlight;
        HL_ROTATE = 1;
    }
    spr_ind += 1;
    n_x = (of(target)[x] - view_xview[0] + Marker(target, oh_offest_x)) * Scale();
    n_y = (of(target)[y] - view_yview[0] + Marker(target, oh_offest_y)) * Scale();
    if (HL_ROTATE > 0.5)
        of_rot += 2;
    else
        of_rot = 0;
    draw_sprite_ext(hl_sprite, spr_ind, n_x, n_y, 1, 1, of_rot, c_white, 1);
}

SCRIPT(draw_objective_arrow)
{
    if (!(instance_exists(global.g_player_id) && instance_exists(global.nearest_objective_id))) return;
    Value target = global.nearest_objective_id;
    Value distance = point_distance(of(target)[x], of(target)[y], global.player_pos_x, global.player_pos_y);
    if (distance < 300 && static_cast<int>(Value(global.OBJECTIVE_HIGHLIGHT).Real()) > 0) {
        n_x = (of(target)[x] - view_xview[0]) * Scale();
        n_y = (of(target)[y] - view_yview[0]) * Scale();
        draw_sprite_ext(spr_Objective_Highlight, static_cast<int64_t>(Value(current_time).Real()) % 4, n_x, n_y, oh_scale,
                        oh_scale, of_rot, c_white, 1);
        if (SCALE_UP > 0.5) {
            oh_scale += 0.1;
            if (oh_scale > 4) SCALE_UP = 0;
        } else {
            oh_scale -= 0.1;
            if (oh_scale < 1) SCALE_UP = 1;
        }
        of_rot += 2;
        return;
    }
    angle_to_objective = point_direction(global.player_pos_x, global.player_pos_y, of(target)[x], of(target)[y]);
    if (distance > 1000) distance = 1000;
    Value arrow_scale = distance * 0.002;
    if (arrow_scale < 0.2) arrow_scale = 0.2;
    arrow_scale += 1;
    Value radius = 30 + distance * 0.15;
    p_x = (global.player_pos_x - view_xview[0]) * Scale();
    p_y = (global.player_pos_y - view_yview[0]) * Scale();
    sprite_x = p_x + lengthdir_x(radius, angle_to_objective);
    sprite_y = p_y + lengthdir_y(radius, angle_to_objective);
    draw_sprite_ext(spr_HUD_arrow_green, image_index, sprite_x, sprite_y, arrow_scale, arrow_scale, angle_to_objective, c_white, 1);
}
