// The plasma-arc turret's shot: a wide arc whose image swells, fades and trails plasma, hurting each enemy
// it starts to touch with a damage that runs down from 5 to 0 over 50 steps.
#include "game/objects/NoNumber.h"
#include "game/objects/PlasmaPush.h"

#include "game/kit/Kit.h"

VARIABLES(FADE_OUT, IS_PLAYER_BULLET, PART_ON, bullet_damage, bullet_dec, my_damage, parsys_below,
          part_Plasma_Trail, pemitt, x_inc, y_inc);

EVENT(obj_Arc, Create)
{
    phy_bullet = 1;
    bullet_damage = 5;
    bullet_dec = 0.1;
    plasma::TakeShipMotion();
    pemitt = part_emitter_create(global.parsys_below);
    image_xscale = 0.125;
    x_inc = 0.025;
    image_yscale = 0.125;
    y_inc = 0.036;
    IS_PLAYER_BULLET = 0;
    FADE_OUT = 0;
    PART_ON = 1;
}

EVENT(obj_Arc, Begin_Step)
{
    bullet_damage -= bullet_dec;
    if (bullet_damage <= 0) instance_destroy();
    image_xscale += x_inc;
    if (Value(image_xscale) >= 1) {
        image_xscale = 1;
        FADE_OUT = 1;
    }
    image_yscale += y_inc;
    if (Value(image_yscale) >= 1) image_yscale = 1;
    if (FADE_OUT) image_alpha -= 0.1;
    if (Value(image_alpha) <= 0.33) PART_ON = 0;
}

EVENT(obj_Arc, Step)
{
    if (!PART_ON) return;
    part_emitter_region(global.parsys_below, pemitt, bbox_left, bbox_right, bbox_top, bbox_bottom, ps_shape_ellipse,
                        ps_distr_linear);
    part_emitter_burst(global.parsys_below, pemitt, global.part_Plasma_Trail, 6);
}

EVENT(obj_Arc, Collision, obj_Ai_Col_Parent)
{
    // An enemy whose damage was never given a value starts from 0.
    if (shot::HoldsNoValue(other.my_damage)) other.my_damage = 0;
    other.my_damage += bullet_damage;
}

EVENT(obj_Arc, Outside_Room) { action_kill_object(); }

EVENT(obj_Arc, Destroy)
{
    part_emitter_destroy(global.parsys_below, pemitt);
    audio_play_sound(snd_Plasma_Impact_1, 0, false);
}
