// The particle type script that creates the thrust, smoke-puff, damage and plume types; colours are 0xBBGGRR.
#include "game/kit/Kit.h"

// Makes the types for engine flames, damage bursts and plumes, storing each handle in a global. It
// names its sprites directly and so does not depend on main_sprite or small_sprite. The two small
// plumes are passed by handle to the shrapnel types of setup_particles_other, which is why this
// script has to run before that one. Lives are seconds times room_speed, fixed at the moment the
// type is made.
VARIABLES(part_Player_Damage, part_Puff_Smoke, part_Thrust_Player, part_Thrust_Player_2, part_Thrust_Zuvaz,
          part_Uranium_Plume, part_Uranium_Plume_Small, part_Water_Plume, part_Water_Plume_Small);

SCRIPT(setup_particle_thrust)
{
    global.part_Thrust_Player = part_type_create();
    part_type_sprite(global.part_Thrust_Player, spr_Part_6cube, 0, 0, 0);
    part_type_speed(global.part_Thrust_Player, 0.5, 1.2, 0, 0);
    part_type_direction(global.part_Thrust_Player, 0, 360, 0, 0);
    // The wide range, a fifth of a second to a full second, makes the flame ragged: at 30 steps a
    // second some particles go after 6 steps and others last 30.
    part_type_life(global.part_Thrust_Player, room_speed * 0.2, room_speed * 1);
    // Yellow at birth, red at mid-life, dark grey at the end, so flame turns to soot as it fades.
    part_type_colour3(global.part_Thrust_Player, 0x00FFFF, 0x0000FF, 0x404040);
    part_type_alpha2(global.part_Thrust_Player, 1, 0);

    global.part_Thrust_Player_2 = part_type_create();
    // Has the motion, life and colours of part_Thrust_Player; the sprite is what sets it apart.
    part_type_sprite(global.part_Thrust_Player_2, spr_Part_Player_Thrust, 0, 0, 0);
    part_type_speed(global.part_Thrust_Player_2, 0.5, 1.2, 0, 0);
    part_type_direction(global.part_Thrust_Player_2, 0, 360, 0, 0);
    part_type_orientation(global.part_Thrust_Player_2, 0, 0, 0, 0, 0);
    part_type_life(global.part_Thrust_Player_2, room_speed * 0.2, room_speed * 1);
    part_type_colour3(global.part_Thrust_Player_2, 0x00FFFF, 0x0000FF, 0x404040);
    part_type_alpha2(global.part_Thrust_Player_2, 1, 0);

    global.part_Puff_Smoke = part_type_create();
    // Not animated but random: a puff picks one frame at birth and keeps it, which varies the
    // cloud without any flicker.
    part_type_sprite(global.part_Puff_Smoke, spr_Part_Puff_Smoke, 0, 0, 1);
    part_type_speed(global.part_Puff_Smoke, 1, 2, 0, 0);
    part_type_direction(global.part_Puff_Smoke, 0, 360, 0, 0);
    part_type_orientation(global.part_Puff_Smoke, 0, 0, 0, 0, 0);
    part_type_life(global.part_Puff_Smoke, room_speed * 0.4, room_speed * 0.8);
    part_type_colour1(global.part_Puff_Smoke, 0xFFFFFF);
    // Solid for the whole first half, then fades out over the second.
    part_type_alpha3(global.part_Puff_Smoke, 1, 1, 0);

    global.part_Player_Damage = part_type_create();
    part_type_sprite(global.part_Player_Damage, spr_Part_6cube, 0, 0, 0);
    // Losing 0.5 a step, the starting speed of 1 to 2 is used up within 2 to 4 steps, so the burst
    // jumps out and brakes hard.
    part_type_speed(global.part_Player_Damage, 1, 2, -0.5, 0);
    part_type_direction(global.part_Player_Damage, 0, 360, 0, 0);
    part_type_life(global.part_Player_Damage, room_speed * 0.2, room_speed * 1);
    part_type_colour3(global.part_Player_Damage, 0x0000FF, 0x000080, 0x404040);
    part_type_alpha3(global.part_Player_Damage, 1, 1, 0);

    global.part_Thrust_Zuvaz = part_type_create();
    part_type_sprite(global.part_Thrust_Zuvaz, spr_Part_6cube, 0, 0, 0);
    part_type_speed(global.part_Thrust_Zuvaz, 0.5, 1.2, 0, 0);
    // A narrow cone of 10 degrees to either side of straight down (270), where the player's thrust
    // spreads to all sides.
    part_type_direction(global.part_Thrust_Zuvaz, 260, 280, 0, 0);
    part_type_life(global.part_Thrust_Zuvaz, room_speed * 0.2, room_speed * 1);
    part_type_colour3(global.part_Thrust_Zuvaz, 0x00FFFF, 0x0000FF, 0x404040);
    part_type_alpha2(global.part_Thrust_Zuvaz, 1, 0);

    global.part_Water_Plume = part_type_create();
    part_type_sprite(global.part_Water_Plume, spr_Part_6cube, 0, 0, 0);
    part_type_speed(global.part_Water_Plume, 0.7, 1, 0, 0);
    part_type_direction(global.part_Water_Plume, 0, 360, 0, 0);
    part_type_life(global.part_Water_Plume, room_speed * 0.4, room_speed * 0.7);
    // Blue and green are full and red is 0: bright cyan darkening to half strength.
    part_type_colour2(global.part_Water_Plume, 0xFFFF00, 0x808000);
    part_type_alpha3(global.part_Water_Plume, 1, 0.7, 0);

    global.part_Water_Plume_Small = part_type_create();
    part_type_sprite(global.part_Water_Plume_Small, spr_Part_6cube, 0, 0, 0);
    part_type_speed(global.part_Water_Plume_Small, 0.7, 1, 0, 0);
    part_type_direction(global.part_Water_Plume_Small, 0, 360, 0, 0);
    // What makes this plume small is its shorter life, not its size. At 30 steps a second and up
    // to 1 pixel a step it reaches about 15 pixels, against 21 for part_Water_Plume.
    part_type_life(global.part_Water_Plume_Small, room_speed * 0.2, room_speed * 0.5);
    part_type_colour2(global.part_Water_Plume_Small, 0xFFFF00, 0x808000);
    part_type_alpha3(global.part_Water_Plume_Small, 1, 0.7, 0);

    global.part_Uranium_Plume = part_type_create();
    part_type_sprite(global.part_Uranium_Plume, spr_Part_6cube, 0, 0, 0);
    part_type_speed(global.part_Uranium_Plume, 0.7, 1, 0, 0);
    part_type_direction(global.part_Uranium_Plume, 0, 360, 0, 0);
    part_type_life(global.part_Uranium_Plume, room_speed * 0.4, room_speed * 0.7);
    part_type_colour2(global.part_Uranium_Plume, 0x00FF00, 0x008000);
    // The middle alpha of 0.3 fades this plume early, while the other three plumes are still at
    // 0.7 by mid-life.
    part_type_alpha3(global.part_Uranium_Plume, 1, 0.3, 0);

    global.part_Uranium_Plume_Small = part_type_create();
    part_type_sprite(global.part_Uranium_Plume_Small, spr_Part_6cube, 0, 0, 0);
    part_type_speed(global.part_Uranium_Plume_Small, 0.7, 1, 0, 0);
    part_type_direction(global.part_Uranium_Plume_Small, 0, 360, 0, 0);
    // The same shortening as for the small water plume, which also limits how many are alive at
    // once behind a piece of shrapnel that sheds them every step.
    part_type_life(global.part_Uranium_Plume_Small, room_speed * 0.2, room_speed * 0.5);
    part_type_colour2(global.part_Uranium_Plume_Small, 0x00FF00, 0x008000);
    part_type_alpha3(global.part_Uranium_Plume_Small, 1, 0.7, 0);
}
