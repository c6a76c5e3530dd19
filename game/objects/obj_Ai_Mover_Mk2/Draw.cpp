// The second AI mover's drawing: shadow, body with the hit flash, the sight warning icons, the health bar
// and the fading shield bubble.
#include "game/kit/Kit.h"

// Draws from state that the other events set, but runs down the hit flash, the icon's pulse and
// the shield's fade itself, so those times are counted in draws, not steps.
VARIABLES(AM_SIGNALLER, DRAW_HEALTH, HAD_LOS, HIT, IS_ALIVE, LOS_ALPHA, LOS_TO_PLAYER, PLAYER_FOUND, SHIELD_ON,
          hbar_height, hbar_inc, hbar_width, hit_count, los_alpha, los_blink_rate, my_health, shield_alpha);
SCRIPTS(draw_shadow);

EVENT(obj_Ai_Mover_Mk2, Draw)
{
    draw_shadow();
    image_blend = HIT ? 255 : 16777215;
    draw_self();
    hit_count -= 1;
    if (hit_count <= 0) HIT = 0;
    if (IS_ALIVE) {
        Value iy = bbox_top - 4;
        if (HAD_LOS && !LOS_TO_PLAYER) draw_sprite(spr_Los_Question, 0, x, iy);
        if (AM_SIGNALLER && PLAYER_FOUND) {
            draw_sprite(spr_Los_Warning, 1, x, iy);
        } else if (AM_SIGNALLER && LOS_TO_PLAYER) {
            // LOS_ALPHA is the direction of the pulse and los_alpha its opacity; at a rate of 0.2
            // a fade takes about five draws.
            if (LOS_ALPHA) {
                los_alpha -= los_blink_rate;
                if (los_alpha <= 0) LOS_ALPHA = 0;
            } else {
                los_alpha += los_blink_rate;
                if (los_alpha >= 1) LOS_ALPHA = 1;
            }
            draw_sprite_ext(spr_Los_Warning, 0, x, iy, 1, 1, 0, 16777215, los_alpha);
        }
    }
    if (IS_ALIVE && DRAW_HEALTH) {
        Value hx = x - hbar_width * 0.5, hy = bbox_bottom + 2;
        draw_set_colour(255);
        draw_rectangle(hx, hy, hx + hbar_width, hy + hbar_height, false);
        draw_set_colour(65280);
        // With 29 pixels for 5 health, 3 left gives 3 * 5.8 = 17.4 pixels of green over the red.
        draw_rectangle(hx, hy, hx + my_health * hbar_inc, hy + hbar_height, false);
    }
    if (SHIELD_ON && IS_ALIVE) {
        draw_sprite_ext(spr_Ai_Shield, image_index, x, y, 1, 1, 0, 16777215, shield_alpha);
        // From 1, sixteen draws bring it to about 0.185, which is under 0.2 and ends the bubble.
        shield_alpha = shield_alpha * 0.9;
        if (shield_alpha <= 0.2) SHIELD_ON = 0;
    }
}
