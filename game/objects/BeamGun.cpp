// The beam guns' shared firing cycle and drawing.
#include "game/objects/BeamGun.h"

VARIABLES(BEAM_ON, beam_col_1, beam_col_2, bone_map, damage, fire_rate_min, fire_rate_tweak, fire_time, gun_x,
          gun_y, my_damage, parsys_above, part_Spark, pemitt_spark, target, target_list);

namespace beam_gun {

void Create(const char* start)
{
    BEAM_ON = 0;
    gun_x = x;
    gun_y = y;
    fire_time = 120;
    fire_rate_min = 3;
    fire_rate_tweak = 3;
    alarm[3] = 1;
    skeleton_animation_set(start);
    target = -4;
    target_list = ds_list_create();
    beam_col_1 = make_colour_rgb(0, 213, 255);
    beam_col_2 = make_colour_rgb(0, 255, 255);
    bone_map = ds_map_create();
    damage = 10;
    pemitt_spark = part_emitter_create(global.parsys_above);
}

void Animate(const char* name, bool overBody)
{
    if (overBody) {
        skeleton_animation_set_ext(name, 1);
    } else {
        skeleton_animation_set(name);
    }
}

void Aim(bool overBody)
{
    alarm[0] = room_speed * fire_rate_min + room_speed * irandom(Value(fire_rate_tweak.Int()));
    Animate("gun_idle", overBody);
    if (ds_list_empty(target_list)) show_debug_message("Error; no targets.");
    ds_list_shuffle(target_list);
    target = ds_list_find_value(target_list, 0);
}

void Fire(bool overBody)
{
    BEAM_ON = 1;
    Animate("gun_fire", overBody);
    // The alarm pass counts alarms down in index order, so alarm 1 set here (and alarm 2 set by alarm 1) is
    // counted once in this same pass: the beam is on for 19 + (fire_time - 1) steps, 138 with the defaults.
    alarm[1] = 20;
    // A target that is gone (or never was) takes no damage.
    if (TargetLive()) of(target)[my_damage] += damage;
}

void Hold(bool overBody)
{
    alarm[2] = fire_time;
    Animate("gun_beam_on", overBody);
}

void Off(bool overBody)
{
    alarm[3] = 20;
    BEAM_ON = 0;
    Animate("gun_beam_off", overBody);
}

void Sparks()
{
    if (!BEAM_ON || !TargetLive()) return;
    Value tx = of(target)[x], ty = of(target)[y];
    part_emitter_region(global.parsys_above, pemitt_spark, tx - 10, tx + 10, ty - 10, ty + 10, ps_shape_ellipse, ps_distr_linear);
    part_emitter_burst(global.parsys_above, pemitt_spark, global.part_Spark, 1);
}

void Muzzle()
{
    ds_map_clear(bone_map);
    skeleton_bone_state_get("Gun_Barrel", bone_map);
    // A skeleton without the bone leaves the muzzle at the origin.
    Value wx = ds_map_find_value(bone_map, "worldX"), wy = ds_map_find_value(bone_map, "worldY");
    gun_x = x + (is_real(wx) ? wx : Value(0));
    gun_y = y + (is_real(wy) ? wy : Value(0));
}

void DrawBeam()
{
    if (!BEAM_ON || !TargetLive()) return;
    Value tx = of(target)[x], ty = of(target)[y];
    draw_set_colour(beam_col_1);
    draw_line_width(gun_x, gun_y, tx, ty, 9);
    draw_set_colour(beam_col_2);
    draw_line_width(gun_x, gun_y, tx, ty, 7);
    draw_set_colour(16777215);
    draw_line_width(gun_x, gun_y, tx, ty, 3);
}

bool TargetLive() { return is_real(target) && instance_exists(target); }

} // namespace beam_gun
