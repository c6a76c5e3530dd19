// The race gates' shared behaviour.
#include "game/objects/RaceGate.h"

// Runs a chain of race gates in which passing one makes its next_Gate the objective and sets that
// gate's alarm 10. gate_On decides whether a pass counts and which animation follows. Create
// stores the starting rotation that Slide holds the gate to, and the defaults that describe a
// lone, motionless gate until other values are assigned.
VARIABLES(HAS_POINT, finished_anim, first_Gate, gate_On, last_Gate, move_count, move_dir, move_dir_plus,
          move_dist, move_speed, my_damage, my_health, nearest_objective_id, next_Gate, player_Damage,
          player_bonus_points, player_passed, s_emit, start_Rotation, target, time_added, time_tweak);
SCRIPTS(obj_del, setup_audio);

namespace race_gate {

void Create(bool with_my_damage)
{
    FILE_NAMES(my_damage, my_health);
    player_Damage = 0;
    if (with_my_damage) my_damage = 0;
    start_Rotation = phy_rotation;
    phy_fixed_rotation = 1;
    gate_On = 0;
    last_Gate = 0;
    first_Gate = 0;
    my_health = 100000;
    // -4 is GameMaker's noone: this gate has no successor yet.
    next_Gate = -4;
    move_dir_plus = 1;
    move_speed = 0;
    move_dist = 0;
    move_count = 0;
    move_dir = 0;
    time_added = 3000;
    time_tweak = 0;
    player_passed = 0;
    HAS_POINT = 1;
    target = -4;
    setup_audio(300, 1);
}

void ChooseSkin()
{
    if (last_Gate == 1) skeleton_skin_set("end");
    // A gate with both flags set ends up with "start", because the later call replaces "end".
    if (first_Gate == 1) skeleton_skin_set("start");
    if (first_Gate == 0 && last_Gate == 0) skeleton_skin_set("normal");
}

void Pass()
{
    FILE_NAMES(global);
    // gate_On is cleared further down, so lasting contact with the ship counts as one pass.
    if (!gate_On) return;
    global.nearest_objective_id = next_Gate;
    player_passed = 1;
    if (HAS_POINT) of(obj_Objective_Controller)[player_bonus_points] += 1;
    if (last_Gate.Int() >= 1 && target != -4) {
        show_debug_message("Triggering base");
        of(target)[alarm][10] = 1;
    }
    gate_On = 0;
    // A value counts as true above 0.5, so the -4 from Create sets no alarm and the chain ends
    // here.
    if (next_Gate) of(next_Gate)[alarm][10] = 1;
    obj_del(id);
    audio_play_sound_on(s_emit, last_Gate ? snd_Fanfare : snd_Blarp, 0, 100);
}

void Slide()
{
    phy_rotation = start_Rotation;
    // The line of travel is square to the gate: a start rotation of 0 slides it along direction
    // 90.
    move_dir = phy_rotation + 90;
    if (move_speed == 0) return;
    if (move_dir_plus) {
        // move_dist counts steps, not pixels, and the bound is inclusive. With move_dist 2 the
        // gate moves at counts 0, 1 and 2, spends one call turning, then makes six moves back to
        // count -3, so it swings three steps to either side of its start.
        if (move_count <= move_dist) {
            phy_position_x += lengthdir_x(move_speed, move_dir);
            phy_position_y += lengthdir_y(move_speed, move_dir);
            move_count += 1;
        } else {
            move_dir_plus = 0;
        }
    } else {
        if (move_count >= -move_dist) {
            phy_position_x -= lengthdir_x(move_speed, move_dir);
            phy_position_y -= lengthdir_y(move_speed, move_dir);
            move_count -= 1;
        } else {
            move_dir_plus = 1;
        }
    }
}

void NextAnimation()
{
    finished_anim = skeleton_animation_get();
    // A gate switched off while "on" plays "close" first and reaches "off" when that ends;
    // switching on goes through "open" likewise.
    bool on = gate_On == 1;
    if (finished_anim == "on" || finished_anim == "open")
        skeleton_animation_set(on ? "on" : "close");
    else if (finished_anim == "off" || finished_anim == "close")
        skeleton_animation_set(on ? "open" : "off");
}

} // namespace race_gate
