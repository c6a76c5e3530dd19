// The asteroid lasers' shared events.
#include "game/objects/AsteroidLaser.h"

#include "game/objects/SkeletonMachine.h"

// Runs a laser rock whose sequence advances when animations end. Step sets STATE to 1 when the
// player is close, and AnimationEnd then moves from idle through zap and explode to fired, which
// repeats. SetUp must come first, since it makes the bone map, chunks and particle emitter the
// other events use; s_emit has to be made by the caller. ALIVE ends the bone following once the
// chunks are gone.
VARIABLES(ALIVE, STATE, bone_map, check_x, check_y, col_chunk_1, col_chunk_2, col_chunk_3, col_chunk_4,
          finished_anim, parsys_below, part_Dirt_Bit, part_Dirt_Bit2, pemitt, player_Damage, player_pos_x,
          player_pos_y, s_emit, skin, trigger_dist);

namespace asteroid_laser {

namespace {
void ReadCentre()
{
    // Emptied first so that no values of an earlier read remain. The bone's position is then added
    // to the rock's own.
    ds_map_clear(bone_map);
    skeleton_bone_state_get("centre_bit_4", bone_map);
    check_x = x + ds_map_find_value(bone_map, "worldX");
    check_y = y + ds_map_find_value(bone_map, "worldY");
}

void Blast()
{
    // These particle types are global, so the full circle is set only for this blast and both are
    // put back to 90, straight up, afterwards.
    part_type_direction(global.part_Dirt_Bit, 0, 360, 0, 0);
    part_type_direction(global.part_Dirt_Bit2, 0, 360, 0, 0);
    part_emitter_region(global.parsys_below, pemitt, check_x, check_x, check_y, check_y, ps_shape_ellipse, ps_distr_linear);
    part_emitter_burst(global.parsys_below, pemitt, global.part_Dirt_Bit, 22);
    part_emitter_region(global.parsys_below, pemitt, check_x, check_x, check_y, check_y, ps_shape_ellipse, ps_distr_linear);
    part_emitter_burst(global.parsys_below, pemitt, global.part_Dirt_Bit2, 12);
    part_type_direction(global.part_Dirt_Bit, 90, 90, 0, 0);
    part_type_direction(global.part_Dirt_Bit2, 90, 90, 0, 0);
    audio_play_sound_on(s_emit, snd_Expolsion_Soft_Low, 0, 100);
}
} // namespace

void SetUp()
{
    player_Damage = 1;
    skin = "asteroid";
    // irandom includes its upper bound, so the distance is 160 to 240 pixels and differs between
    // rocks.
    trigger_dist = 160 + irandom(80);
    bone_map = ds_map_create();
    col_chunk_1 = instance_create(x, y, obj_Anim_Col_28);
    col_chunk_2 = instance_create(x, y, obj_Anim_Col_28);
    col_chunk_3 = instance_create(x, y, obj_Anim_Col_28);
    col_chunk_4 = instance_create(x, y, obj_Anim_Col_28);
    skeleton_animation_set("idle");
    STATE = 0;
    // Needs the map and the animation set above, and gives Step a centre to measure from before
    // the first AnimationUpdate.
    ReadCentre();
    ALIVE = 1;
    pemitt = part_emitter_create(global.parsys_below);
}

void RoomStart() { skeleton_skin_set(skin); }

void Step(bool armed)
{
    skeleton_machine::PauseFreeze();
    // Nothing here sets STATE back to 0, so the player leaving again does not stop the sequence.
    if (armed && point_distance(check_x, check_y, global.player_pos_x, global.player_pos_y) < trigger_dist) STATE = 1;
}

void AnimationUpdate()
{
    // The chunks are destroyed when ALIVE becomes 0, so they must not be moved after that.
    if (!(ALIVE > 0.5)) return;
    skeleton_machine::FollowBone("chunk_1", col_chunk_1, true);
    skeleton_machine::FollowBone("chunk_2", col_chunk_2, true);
    skeleton_machine::FollowBone("chunk_3", col_chunk_3, true);
    skeleton_machine::FollowBone("chunk_4", col_chunk_4, true);
    ReadCentre();
}

void AnimationEnd()
{
    finished_anim = skeleton_animation_get();
    if (finished_anim == "idle") {
        if (STATE == 0) skeleton_animation_set("idle");
        // STATE is looked at only when an idle pass ends, so the zap waits for the running pass to
        // finish.
        if (STATE == 1) {
            skeleton_animation_set("zap");
            audio_play_sound_on(s_emit, snd_Asteroid_Laser, 0, 100);
        }
    } else if (finished_anim == "zap") {
        if (STATE == 1) skeleton_animation_set("explode");
        Blast();
    } else if (finished_anim == "explode") {
        if (STATE == 1) skeleton_animation_set("fired");
        ALIVE = 0;
        // The four ids are copied out while the rock is still self; inside WITH the chunk is.
        for (const Value& piece : {Value(col_chunk_1), Value(col_chunk_2), Value(col_chunk_3), Value(col_chunk_4)})
            WITH(piece) { instance_destroy(); }
    } else if (finished_anim == "fired") {
        if (STATE == 1) skeleton_animation_set("fired");
    }
}

void Destroy()
{
    // The emitters and the map are not freed with the instance, so each is released by hand.
    part_emitter_destroy(global.parsys_below, pemitt);
    audio_emitter_free(s_emit);
    ds_map_destroy(bone_map);
}

} // namespace asteroid_laser
