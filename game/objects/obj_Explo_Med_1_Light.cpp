// The medium explosion's light: a one-frame white flash, an additive glow for one pass of its animation,
// an expanding red-orange-yellow shock ring and two bursts of debris; 11 steps of life.
#include "game/objects/ExplosionBursts.h"

#include "game/kit/Kit.h"

VARIABLES(EXPLO_ON, FIRST_FRAME, explo_rad, flash_size, part_Explosion_Bit);

EVENT(obj_Explo_Med_1_Light, Create)
{
    image_alpha = 0.2;
    FIRST_FRAME = 1;
    flash_size = 3;
    explo_rad = 1;
    EXPLO_ON = 1;
    alarm[1] = 11;
    explosion::MakeEmitters();
    explosion::Bursts(Value(global.part_Explosion_Bit).Real(), 5);
}

EVENT(obj_Explo_Med_1_Light, Animation_End) { EXPLO_ON = 0; }

EVENT(obj_Explo_Med_1_Light, Alarm, 0) {}

EVENT(obj_Explo_Med_1_Light, Alarm, 1) { instance_destroy(); }

EVENT(obj_Explo_Med_1_Light, Destroy)
{
    event_inherited();
    explosion::FreeEmitters();
}

EVENT(obj_Explo_Med_1_Light, Draw)
{
    if (EXPLO_ON) {
        draw_set_blend_mode(bm_add);
        if (FIRST_FRAME) {
            draw_set_colour(c_white);
            draw_sprite_ext(spr_Explo_Flash, 0, x, y, flash_size, flash_size, 0, c_white, 1);
            FIRST_FRAME = 0;
        }
        draw_self();
        draw_set_blend_mode(bm_normal);
    }
    explo_rad += 5;
    Value r = explo_rad;
    draw_set_alpha(0.4);
    draw_set_colour(c_red);
    draw_circle(x, y, r, true);
    for (int i = 0; i <= 5; ++i) draw_circle(x, y, r + i, true);
    draw_set_alpha(0.5);
    draw_set_colour(c_orange);
    for (int i = 6; i <= 10; ++i) draw_circle(x, y, r + i, true);
    draw_set_alpha(0.6);
    draw_set_colour(c_yellow);
    draw_circle(x, y, r + 11, true);
    draw_circle(x, y, r + 12, true);
    draw_set_alpha(1);
}
