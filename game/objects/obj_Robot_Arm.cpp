// The robot arm: opens and closes on a fixed rhythm, idles open with a stretch or pick-up now and then,
// and reaches out to one side once on a signal; four pieces follow its segments.
#include "game/kit/Kit.h"
#include "game/objects/OwnedHandles.h"
#include "game/objects/SkeletonMachine.h"

// Runs the arm as a small state machine: alarms change STATE or queued_anim, and Animation_End
// acts on them when the playing animation finishes, so no movement is cut short. STATE 0 means
// closed, 1 open, 2 and 3 a reach to the left or right. Each animation update copies four bones
// onto physics pieces through bone_map, which lives from Create to Destroy.
VARIABLES(FACE_LEFT, STATE, ang, bone_col_3, bone_col_4, bone_col_5, bone_col_8, bone_map, finished_anim, my_sound,
          player_Damage, queued_anim, s_emit);
SCRIPTS(draw_shadow, setup_audio);

FILE_LOCAL_BEGIN
using namespace skeleton_machine;
FILE_LOCAL_END;

FILE_LOCAL_BEGIN
// The name of the arm's own set: the mirrored set appends "_r".
std::string Own(const std::string& name) { return FACE_LEFT > 0.5 ? name : name + "_r"; }
void Start(const std::string& name) { skeleton_animation_set(Own(name)); }

// Adds the bone's offset to the arm's position. Bone angles count anticlockwise and phy_rotation
// clockwise, hence the 360 minus: a bone at 90 turns its piece to 270.
void Place(const char* bone, const Value& piece)
{
    ds_map_clear(bone_map);
    skeleton_bone_state_get(bone, bone_map);
    ang = 360 - ds_map_find_value(bone_map, "worldAngle");
    of(piece)[phy_position_x] = x + ds_map_find_value(bone_map, "worldX");
    of(piece)[phy_position_y] = y + ds_map_find_value(bone_map, "worldY");
    of(piece)[phy_rotation] = ang;
}
FILE_LOCAL_END;

EVENT(obj_Robot_Arm, Create)
{
    STATE = 0;
    FACE_LEFT = 1;
    queued_anim = "idle_open";
    alarm[0] = 60;
    alarm[1] = 100;
    alarm[2] = 150;
    bone_map = ds_map_create();
    bone_col_3 = instance_create(x, y, obj_Anim_Col_Door);
    bone_col_4 = instance_create(x, y, obj_Anim_Col_Door);
    bone_col_5 = instance_create(x, y, obj_Anim_Col_Door);
    bone_col_8 = instance_create(x, y, obj_Anim_Col_Door);
    player_Damage = 1;
    setup_audio(300, 2);
    my_sound = snd_Robot_Arm;
}

EVENT(obj_Robot_Arm, Room_Start)
{
    Start("idle_close");
    // Create queued the plain name; a room can have set FACE_LEFT since, so the name is taken
    // again through Own.
    queued_anim = Own("idle_open");
}

EVENT(obj_Robot_Arm, Step) { PauseFreeze(); }

EVENT(obj_Robot_Arm, Alarm, 0)
{
    // Flips between 100 steps closed and 450 open; a STATE of 2 or 3 counts as open here.
    if (STATE - 1 >= 0) {
        STATE = 0;
        alarm[0] = 100;
    } else {
        STATE = 1;
        alarm[0] = 450;
    }
}

EVENT(obj_Robot_Arm, Alarm, 1)
{
    // Stretch and pick-up do not stack: the later one replaces the earlier, and it waits until
    // idle_open ends in STATE 1.
    queued_anim = Own("stretch");
    alarm[1] = 150 + irandom(100);
}

EVENT(obj_Robot_Arm, Alarm, 2)
{
    queued_anim = Own("pick_up");
    alarm[2] = 100 + irandom(100);
}

EVENT(obj_Robot_Arm, Alarm, 9) { STATE = 2; }
EVENT(obj_Robot_Arm, Alarm, 10) { STATE = 3; }

EVENT(obj_Robot_Arm, Animation_Update)
{
    Place("Bone_3", bone_col_3);
    Place("Bone_4", bone_col_4);
    Place("Bone_5", bone_col_5);
    Place("Bone_8", bone_col_8);
}

EVENT(obj_Robot_Arm, Animation_End)
{
    finished_anim = skeleton_animation_get();
    auto ended = [](const char* name) { return finished_anim == Own(name); };
    if (ended("idle_close") || ended("close")) {
        if (STATE == 0) Start("idle_close");
        // True for 2 and 3 as well: a closed arm has to open first, and the reach starts when
        // "open" ends.
        if (STATE - 1 >= 0) Start("open");
    } else if (ended("open") || ended("stretch") || ended("pick_up")) {
        if (STATE == 0) Start("close");
        if (STATE == 1) Start("idle_open");
        if (STATE == 2) Start("reach_left");
        if (STATE == 3) Start("reach_right");
    } else if (ended("idle_open")) {
        if (STATE == 0) Start("close");
        if (STATE == 1) {
            skeleton_animation_set(queued_anim);
            // Back to plain idling, or the same stretch or pick-up would play again after every
            // idle.
            queued_anim = Own("idle_open");
        }
        if (STATE == 2) Start("reach_left");
        if (STATE == 3) Start("reach_right");
    } else if (ended("reach_left") || ended("reach_right")) {
        Start("idle_open");
        // Ends the request; left at 2 or 3, the arm would reach again after the next idle_open.
        STATE = 1;
    }
    audio_play_sound_on(s_emit, my_sound, 0, 100);
}

EVENT(obj_Robot_Arm, Draw) { DrawWithShadow(); }

EVENT(obj_Robot_Arm, Destroy)
{
    ds_map_destroy(bone_map);
    audio_emitter_free(s_emit);
}

// A room change removes it without its Destroy: its sound emitter goes here, and the sounds on it.
EVENT(obj_Robot_Arm, Room_End) { s_emit = owned::FreeSoundEmitter(s_emit); }
