// The attack arm: a saw machine that slides its body toward the ship's side of the joint, turns its arm
// toward a ship in front of it, strikes when the ship comes close and cuts with its two discs.
#include "game/kit/Kit.h"
#include "game/objects/OwnedHandles.h"

// Begin_Step works out where the ship lies relative to the joint, Step turns those flags into
// slides, turning and strikes, and alarms play the matching skeleton animations. Tracks 0 to 4
// carry the machine, the saw, the arm, the power and the hand, so they animate independently.
// Animation_Update then reads the posed bones back, moves the collision boxes and stores the joint
// and disc positions that the next Begin_Step and Step use.
VARIABLES(ARM_IN, CAN_ATTACK, CAN_MOVE, HAND_BACK, IS_ON, MACHINE_UP, PAUSED, PLAYER_BELOW, PLAYER_IN_ARC,
          PLAYER_IN_RANGE, arm_speed, attack_delay, attack_range, bone_map, current_angle, damage, desired_angle,
          disc_1_x, disc_1_y, disc_2_x, disc_2_y, disc_damage, disc_radius, falloff, fire_arc_max, fire_arc_min,
          hand_col, hand_col_2, hand_x, hand_y, machine_col, move_delay, piston_col, player_pos_x, player_pos_y,
          range, rate, s_Saw, s_emit, start_angle);
SCRIPTS(draw_shadow);

FILE_LOCAL_BEGIN
// Track 0: the machine's slide and its idles.
void Slide(const char* animation)
{
    // The slide animation gets 30 steps before alarm 1 replaces it with an idle. That alarm reads
    // MACHINE_UP, which the caller changes right after this call. No new slide can start for
    // move_delay, 120 steps.
    skeleton_animation_set_ext(animation, 0);
    audio_play_sound_on(s_emit, snd_Robot_Arm, false, 100);
    alarm[1] = 30;
    alarm[0] = move_delay;
    CAN_MOVE = false;
}

// Reads a bone's state into bone_map; its room position is (x + worldX, y + worldY).
void Bone(const char* name)
{
    // One map serves all bones, so each call wipes the previous bone's values; read or write back
    // what you need before the next call.
    ds_map_clear(bone_map);
    skeleton_bone_state_get(name, bone_map);
}
Value WorldX() { return x + ds_map_find_value(bone_map, "worldX"); }
Value WorldY() { return y + ds_map_find_value(bone_map, "worldY"); }

void Place(const Value& piece, const Value& px, const Value& py, const Value& rotation)
{
    // The boxes are moved through their physics position and rotation, since the physics body
    // determines where such an instance stands.
    of(piece)[phy_position_x] = px;
    of(piece)[phy_position_y] = py;
    of(piece)[phy_rotation] = rotation;
}

// A disc's hit on the ship: the ship found takes the disc's damage.
bool Cut(const Value& cx, const Value& cy)
{
    Value c = collision_circle(cx, cy, disc_radius, obj_Player, true, true);
    if (c == noone) return false;
    // The damage adds up per disc and per step: with disc_damage 1, a ship touching both discs
    // takes 2 each step.
    of(c)[damage] += disc_damage;
    return true;
}
FILE_LOCAL_END;

EVENT(obj_Attack_Arm, Create)
{
    IS_ON = true;
    MACHINE_UP = true;
    CAN_MOVE = true;
    PLAYER_BELOW = false;
    PLAYER_IN_ARC = false;
    PLAYER_IN_RANGE = false;
    ARM_IN = true;
    HAND_BACK = true;
    CAN_ATTACK = true;
    arm_speed = 1;
    attack_range = 192;
    move_delay = 120;
    attack_delay = room_speed * 5;
    hand_x = 0;
    hand_y = 0;
    disc_1_x = 0;
    disc_1_y = 0;
    disc_2_x = 0;
    disc_2_y = 0;
    disc_damage = 1;
    disc_radius = 10;
    // These five alarms start the idle animation of each track one step after creation, from the
    // flags set above.
    alarm[1] = 1;
    alarm[2] = 1;
    alarm[3] = 1;
    alarm[4] = 1;
    alarm[7] = 1;
    bone_map = ds_map_create();
    piston_col = instance_create(x, y, obj_Anim_Door_Col_Large);
    hand_col = instance_create(x, y, obj_Anim_Col_Door);
    hand_col_2 = instance_create(x, y, obj_Anim_Col_Door);
    machine_col = instance_create(x, y, obj_Anim_Col_Monster_Box);
    s_emit = audio_emitter_create();
    audio_emitter_position(s_emit, x, y, 0);
    range = 300;
    falloff = range * 0.4;
    rate = 2;
    audio_emitter_falloff(s_emit, falloff, range, rate);
    // -4 is noone, so no saw sound counts as playing yet.
    s_Saw = -4;
    audio_play_sound_on(s_emit, snd_Motor_Hum, true, 100);
}

EVENT(obj_Attack_Arm, Destroy)
{
    audio_emitter_free(s_emit);
    ds_map_destroy(bone_map);
}

EVENT(obj_Attack_Arm, Room_Start)
{
    // The firing half-circle is centred on the placed rotation: an image_angle of 0 gives -90 to
    // 90, and 300 gives 210 to 390. The limits may therefore lie outside the 0 to 360 that
    // point_direction returns.
    fire_arc_min = image_angle - 90;
    fire_arc_max = image_angle + 90;
    current_angle = image_angle;
    desired_angle = current_angle;
    start_angle = current_angle;
}

// Where the ship is: behind or in front of the joint, inside the firing half-circle, within reach.
EVENT(obj_Attack_Arm, Begin_Step)
{
    Value fx = lengthdir_x(1, start_angle), fy = lengthdir_y(1, start_angle);
    // The sign of the dot product tells the side: positive is in front of the joint, negative
    // behind it. At exactly 0 neither line applies and the old side stands.
    Value d = dot_product(fx, fy, global.player_pos_x - hand_x, global.player_pos_y - hand_y);
    if (d > 0) PLAYER_BELOW = false;
    if (d < 0) PLAYER_BELOW = true;
    Value a = point_direction(hand_x, hand_y, global.player_pos_x, global.player_pos_y);
    if (a > fire_arc_min && a < fire_arc_max) {
        PLAYER_IN_ARC = true;
        desired_angle = a;
    } else {
        PLAYER_IN_ARC = false;
        desired_angle = start_angle;
    }
    // Arc reaching below 0: with limits -90 and 90, a ship at 300 fails the plain test, but 300 -
    // 360 = -60 lies inside. Keeping desired_angle at -60 makes the arm turn the short way.
    if (fire_arc_min < 0 && a - 360 > fire_arc_min) {
        PLAYER_IN_ARC = true;
        desired_angle = a - 360;
    }
    // Arc reaching past 360: with limits 210 and 390, a ship at 20 is below 210 - 180 = 30, so it
    // counts as 380. The arc is 180 wide, which makes this the same as testing 20 + 360 < 390.
    if (fire_arc_max - 360 > 0 && a < fire_arc_min - 180) {
        PLAYER_IN_ARC = true;
        desired_angle = a + 360;
    }
    PLAYER_IN_RANGE = point_distance(hand_x, hand_y, global.player_pos_x, global.player_pos_y) < attack_range;
}

EVENT(obj_Attack_Arm, Step)
{
    image_speed = global.PAUSED ? 0 : 1;
    if (CAN_MOVE) {
        if (PLAYER_BELOW && MACHINE_UP) {
            Slide("move_down");
            MACHINE_UP = false;
        } else if (!PLAYER_BELOW && !MACHINE_UP) {
            Slide("move_up");
            MACHINE_UP = true;
        }
    }
    if (PLAYER_IN_ARC) {
        // The arm turns one degree per step and stops within two degrees of its goal, so it does
        // not jitter around it: from 0 towards 10 it halts at 8. While the ship is outside the arc
        // it holds its angle.
        if (desired_angle > current_angle + 2 * arm_speed) current_angle += arm_speed;
        if (desired_angle < current_angle - 2 * arm_speed) current_angle -= arm_speed;
    }
    if (CAN_ATTACK) {
        if (PLAYER_IN_RANGE && ARM_IN) {
            alarm[5] = 1;
            ARM_IN = false;
            HAND_BACK = false;
            CAN_ATTACK = false;
            // With a room_speed of 60, the strike is pulled back by alarm 8 after 150 steps, and
            // alarm 6 allows another after 300.
            alarm[6] = attack_delay;
            alarm[8] = attack_delay * 0.5;
        }
        if (!PLAYER_IN_RANGE && !ARM_IN) {
            alarm[5] = 1;
            ARM_IN = true;
            HAND_BACK = true;
            CAN_ATTACK = false;
            alarm[6] = attack_delay;
        }
    }
    bool hit = false;
    // Both discs are tested in separate statements, so a hit by the first does not skip the second
    // one's damage. The looping saw sound starts on first contact and stops when neither disc
    // touches the ship.
    if (Cut(disc_1_x, disc_1_y)) hit = true;
    if (Cut(disc_2_x, disc_2_y)) hit = true;
    if (hit && !audio_is_playing(s_Saw)) s_Saw = audio_play_sound_on(s_emit, snd_Saw_Cut, true, 100);
    if (!hit && audio_is_playing(s_Saw)) audio_stop_sound(s_Saw);
}

EVENT(obj_Attack_Arm, Alarm, 0) { CAN_MOVE = true; }
EVENT(obj_Attack_Arm, Alarm, 1) { skeleton_animation_set_ext(MACHINE_UP ? "idle_up" : "idle_down", 0); }
EVENT(obj_Attack_Arm, Alarm, 2) { skeleton_animation_set_ext(IS_ON ? "saw_on" : "saw_off", 1); }
EVENT(obj_Attack_Arm, Alarm, 3) { skeleton_animation_set_ext(ARM_IN ? "arm_in_idle" : "arm_out_idle", 2); }
EVENT(obj_Attack_Arm, Alarm, 4) { skeleton_animation_set_ext(IS_ON ? "power_on" : "power_off", 3); }

// The strike or the pull-back, as ARM_IN says, and the idles that follow it.
EVENT(obj_Attack_Arm, Alarm, 5)
{
    // The arm's idle follows after 15 steps and the hand's after 30; both alarms choose by the
    // flags set when this move was ordered.
    alarm[3] = 15;
    alarm[7] = 30;
    if (ARM_IN) {
        skeleton_animation_set_ext("arm_in", 2);
        skeleton_animation_set_ext("hand_back", 4);
    } else {
        skeleton_animation_set_ext("arm_out", 2);
        skeleton_animation_set_ext("hand_forward", 4);
    }
}

EVENT(obj_Attack_Arm, Alarm, 6) { CAN_ATTACK = true; }
EVENT(obj_Attack_Arm, Alarm, 7) { skeleton_animation_set_ext(HAND_BACK ? "hand_back_idle" : "hand_forward_idle", 4); }

EVENT(obj_Attack_Arm, Alarm, 8)
{
    // The pull-back only sets the flags; alarm 5 plays it one step later. CAN_ATTACK stays false
    // until alarm 6.
    alarm[5] = 1;
    ARM_IN = true;
    HAND_BACK = true;
}

// The collision boxes follow their bones; the arm's turn is written into the joint bone.
EVENT(obj_Attack_Arm, Animation_Update)
{
    Bone("Joint_Base");
    hand_x = WorldX();
    hand_y = WorldY();
    // The sign is flipped because physics rotation runs clockwise while bone angles run
    // counter-clockwise. This must be read before the next Bone call, and the same rotation serves
    // the second hand box.
    Value joint_rotation = -ds_map_find_value(bone_map, "worldAngle");
    Place(hand_col, hand_x, hand_y, joint_rotation);
    // The bone takes its turn relative to the placed sprite, not the room: a current_angle of 120
    // with a start_angle of 90 writes 30. The write-back must happen before Bone("Hand_R") clears
    // the map.
    ds_map_replace(bone_map, "angle", current_angle - start_angle);
    skeleton_bone_state_set("Joint_Base", bone_map);
    Bone("Hand_R");
    Place(hand_col_2, WorldX(), WorldY(), joint_rotation);
    Bone("Piston");
    Place(piston_col, WorldX(), WorldY(), -ds_map_find_value(bone_map, "worldAngle"));
    Bone("Machine");
    Place(machine_col, WorldX(), WorldY(), -ds_map_find_value(bone_map, "worldAngle"));
    Bone("Disc");
    disc_1_x = WorldX();
    disc_1_y = WorldY();
    Bone("Disc_2");
    disc_2_x = WorldX();
    disc_2_y = WorldY();
}

EVENT(obj_Attack_Arm, Draw)
{
    draw_shadow();
    draw_self();
}

// A room change removes it without its Destroy: its sound emitter goes here, and the sounds on it.
EVENT(obj_Attack_Arm, Room_End) { s_emit = owned::FreeSoundEmitter(s_emit); }
