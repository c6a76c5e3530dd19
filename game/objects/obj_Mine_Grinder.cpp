// The mine grinder: two grinding wheels of four teeth each turn in its skeleton; two fixed discs stand at
// its base and eight tooth pieces follow the teeth, while a grinding sound loops.
#include "game/kit/Kit.h"
#include "game/objects/OwnedHandles.h"
#include "game/objects/SkeletonMachine.h"

VARIABLES(bone_map, falloff, grinder_disc_left, grinder_disc_right, range, rate, s_emit, tooth_l_b, tooth_l_l,
          tooth_l_r, tooth_l_t, tooth_r_b, tooth_r_l, tooth_r_r, tooth_r_t);
SCRIPTS(draw_shadow);

FILE_LOCAL_BEGIN
using namespace skeleton_machine;
FILE_LOCAL_END;

FILE_LOCAL_BEGIN
// A disc at the machine's place, scaled after its body was made, put on a hub bone (unposed in Create).
Value Disc(const char* hub)
{
    Value disc = instance_create(x, y, obj_Blockout_Circle);
    of(disc)[image_xscale] = 3;
    of(disc)[image_yscale] = 3;
    FollowBone(hub, disc, true);
    return disc;
}
FILE_LOCAL_END;

EVENT(obj_Mine_Grinder, Create)
{
    bone_map = ds_map_create();
    grinder_disc_left = Disc("Grinder_L");
    grinder_disc_right = Disc("Grinder_R");
    tooth_l_t = instance_create(x, y, obj_Anim_Col_Tooth);
    tooth_l_l = instance_create(x, y, obj_Anim_Col_Tooth);
    tooth_l_r = instance_create(x, y, obj_Anim_Col_Tooth);
    tooth_l_b = instance_create(x, y, obj_Anim_Col_Tooth);
    tooth_r_t = instance_create(x, y, obj_Anim_Col_Tooth);
    tooth_r_l = instance_create(x, y, obj_Anim_Col_Tooth);
    tooth_r_r = instance_create(x, y, obj_Anim_Col_Tooth);
    tooth_r_b = instance_create(x, y, obj_Anim_Col_Tooth);
    SetUpEmitter(300, 0.4, 1);
    audio_play_sound_on(s_emit, snd_Grinder, 1, 50);
}

EVENT(obj_Mine_Grinder, Step) { PauseFreeze(); }

EVENT(obj_Mine_Grinder, Animation_Update)
{
    FollowBone("Tooth_L_T", tooth_l_t);
    FollowBone("Tooth_L_L", tooth_l_l);
    FollowBone("Tooth_L_R", tooth_l_r);
    FollowBone("Tooth_L_B", tooth_l_b);
    FollowBone("Tooth_R_T", tooth_r_t);
    FollowBone("Tooth_R_L", tooth_r_l);
    FollowBone("Tooth_R_R", tooth_r_r);
    FollowBone("Tooth_R_B", tooth_r_b);
}

EVENT(obj_Mine_Grinder, Draw) { DrawWithShadow(); }

EVENT(obj_Mine_Grinder, Destroy)
{
    audio_emitter_free(s_emit);
    ds_map_destroy(bone_map);
}

// A room change removes it without its Destroy: its sound emitter goes here, and the sounds on it.
EVENT(obj_Mine_Grinder, Room_End) { s_emit = owned::FreeSoundEmitter(s_emit); }
