// The buzz saw: a disc on a jointed piston arm that cuts over and over, throwing dirt while it cuts in,
// and attacks once on a signal; four box pieces and a disc piece follow it.
#include "game/kit/Kit.h"
#include "game/objects/OwnedHandles.h"
#include "game/objects/SkeletonMachine.h"

#include <string>

VARIABLES(FACE_LEFT, PARTICLES_ON, PAUSED, STATE, bone_col_3, bone_col_4, bone_col_5, bone_col_8, bone_map,
          finished_anim, my_sound, parsys_above, part_Dirt_Bit, pemitt, player_Damage, s_emit, saw_col);
SCRIPTS(draw_shadow);

FILE_LOCAL_BEGIN
using namespace skeleton_machine;
FILE_LOCAL_END;

FILE_LOCAL_BEGIN
const char* const kPlain[] = {"idle", "cut_left_out", "cut_left_in", "cut_left_done", "attack"};
const char* const kMirrored[] = {"idle_r", "cut_right_out", "cut_right_in", "cut_right_done", "attack_r"};
enum { kIdle, kOut, kIn, kDone, kAttack };
// The name at a place of the saw's own set.
std::string Own(int place) { return FACE_LEFT > 0.5 ? kPlain[place] : kMirrored[place]; }
void Start(int place) { skeleton_animation_set(Own(place)); }
FILE_LOCAL_END;

EVENT(obj_BuzzSaw, Create)
{
    STATE = 0;
    FACE_LEFT = 1;
    bone_map = ds_map_create();
    bone_col_3 = instance_create(x, y, obj_Anim_Col_Door);
    bone_col_4 = instance_create(x, y, obj_Anim_Col_Door);
    bone_col_5 = instance_create(x, y, obj_Anim_Col_Door);
    bone_col_8 = instance_create(x, y, obj_Anim_Col_Door);
    saw_col = instance_create(x, y, obj_Blockout_Circle);
    pemitt = part_emitter_create(global.parsys_above);
    PARTICLES_ON = 0;
    SetUpEmitter(200, 0.4, 1);
    my_sound = snd_Robot_Arm;
    audio_falloff_set_model(5);
    player_Damage = 1;
}

EVENT(obj_BuzzSaw, Room_Start) { Start(kIdle); }

EVENT(obj_BuzzSaw, End_Step)
{
    PauseFreeze();
    if (PARTICLES_ON > 0.5 && !(global.PAUSED > 0.5)) {
        part_type_direction(global.part_Dirt_Bit, image_angle - 35, image_angle + 55, 0, 0);
        Value px = of(saw_col)[phy_position_x], py = of(saw_col)[phy_position_y];
        part_emitter_region(global.parsys_above, pemitt, px, px, py, py, 1, 0);
        part_emitter_burst(global.parsys_above, pemitt, global.part_Dirt_Bit, 1);
    }
}

EVENT(obj_BuzzSaw, Alarm, 9) { STATE = 1; }

EVENT(obj_BuzzSaw, Animation_Update)
{
    FollowBone("Piston Housing", bone_col_3);
    FollowBone("Piston", bone_col_4);
    FollowBone("Joint", bone_col_5);
    FollowBone("Hand", bone_col_8);
    FollowBone("Disc", saw_col, true);
}

EVENT(obj_BuzzSaw, Animation_End)
{
    finished_anim = skeleton_animation_get();
    if (finished_anim == Own(kIdle)) {
        if (STATE == 0) {
            Start(kOut);
            audio_play_sound_on(s_emit, my_sound, 0, 55);
        }
        if (STATE == 1) Start(kAttack);
    } else if (finished_anim == Own(kOut)) {
        Start(kIn);
        PARTICLES_ON = 1;
        audio_play_sound_on(s_emit, snd_Buzz_Saw, 0, 55);
    } else if (finished_anim == Own(kIn)) {
        Start(kDone);
        PARTICLES_ON = 0;
    } else if (finished_anim == Own(kDone)) {
        if (STATE == 0) Start(kIdle);
        if (STATE == 1) Start(kAttack);
    } else if (finished_anim == Own(kAttack)) {
        Start(kIdle);
        STATE = 0;
    }
    audio_play_sound_on(s_emit, my_sound, 0, 100);
}

EVENT(obj_BuzzSaw, Draw) { DrawWithShadow(); }

EVENT(obj_BuzzSaw, Destroy)
{
    ds_map_destroy(bone_map);
    part_emitter_destroy(global.parsys_above, pemitt);
    audio_emitter_free(s_emit);
}

// A room change removes it without its Destroy: its sound emitter goes here, and the sounds on it.
EVENT(obj_BuzzSaw, Room_End) { s_emit = owned::FreeSoundEmitter(s_emit); }
