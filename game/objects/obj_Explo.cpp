// The wreck of the player's ship: plays the explosion, bursts shrapnel, lights up, runs the ship's "dead"
// animation and then ends the run or hands over to the death camera.
#include "game/kit/Kit.h"

VARIABLES(light, parsys_above, part_Shrapnel_Ship, pemitt, player_alive, skin);

FILE_LOCAL_BEGIN

// Out of lives the run ends here; otherwise the death camera takes over.
void EndWreck()
{
    if (lives <= 0) {
        part_system_destroy(global.parsys_above);
        global.player_alive = 0;
    } else {
        instance_create(x, y, obj_Dead_Cam_Follow);
    }
    instance_destroy();
}

FILE_LOCAL_END;

EVENT(obj_Explo, Create)
{
    audio_play_sound(snd_Player_Explosion, 0, false);
    skin = "";
    pemitt = part_emitter_create(global.parsys_above);
    part_emitter_region(global.parsys_above, pemitt, x, x, y, y, ps_shape_ellipse, ps_distr_linear);
    part_emitter_burst(global.parsys_above, pemitt, global.part_Shrapnel_Ship, 14);
    light = instance_create(x, y, obj_Explo_Med_1_Light);
    of(light)[image_xscale] = 3;
    of(light)[image_yscale] = 3;
    alarm[0] = room_speed * 2;
}

EVENT(obj_Explo, Animation_Update)
{
    if (skeleton_animation_get() != "dead") skeleton_animation_set("dead");
}

EVENT(obj_Explo, Animation_End)
{
    if (skeleton_animation_get() == "dead") EndWreck();
    else skeleton_animation_set("dead");
}

EVENT(obj_Explo, Alarm, 0) { EndWreck(); }

EVENT(obj_Explo, Destroy) { part_emitter_destroy(global.parsys_above, pemitt); }
