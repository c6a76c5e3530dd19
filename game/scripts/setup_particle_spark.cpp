// The particle type script that creates the spark, smoke, dirt, sparkle and dust types; colours are 0xBBGGRR.
#include "game/kit/Kit.h"

// Fills one global per particle type by a fixed pattern: create the type, then set its sprite,
// motion, life and colour through the new handle. main_sprite and small_sprite must already hold
// their sprites, as setup_Particle_Systems arranges. Lives are counted in steps and worked out
// from room_speed once, here, so a later change of room_speed does not rescale them. part_Spark_2
// and part_Smoke_Explo also serve as trails for types of setup_particles_other, so this script has
// to run before that one.
VARIABLES(main_sprite, part_Dirt, part_Dirt_Bit, part_Dirt_Bit2, part_Dirt_Drop, part_Shell_Casing,
          part_Smoke, part_Smoke_2, part_Smoke_Explo, part_Smoke_Small, part_Smoke_light, part_Space_Dust,
          part_Spark, part_Spark_2, part_Spark_3, part_Spark_Y, part_Sparkle, part_Sparkle_Big,
          part_Wall_Bit, small_sprite);

SCRIPT(setup_particle_spark)
{
    global.part_Spark = part_type_create();
    part_type_sprite(global.part_Spark, main_sprite, 0, 0, 0);
    part_type_speed(global.part_Spark, 1, 2, 0, 0);
    part_type_direction(global.part_Spark, 0, 360, 0, 0);
    part_type_life(global.part_Spark, room_speed * 1, room_speed * 2.5);
    // With blue in the high byte, 0xFFFF00 is cyan, not yellow: the spark cools from white to
    // cyan.
    part_type_colour2(global.part_Spark, 0xFFFFFF, 0xFFFF00);
    // The three alphas stand for birth, mid-life and death, so the particle stays nearly solid for
    // the first half and does most of its fading in the second.
    part_type_alpha3(global.part_Spark, 1, 0.8, 0);

    global.part_Wall_Bit = part_type_create();
    part_type_sprite(global.part_Wall_Bit, main_sprite, 0, 0, 0);
    part_type_speed(global.part_Wall_Bit, 1, 2, 0, 0);
    part_type_direction(global.part_Wall_Bit, 0, 360, 0, 0);
    part_type_life(global.part_Wall_Bit, room_speed * 1, room_speed * 2.5);
    // The arguments are a low and a high bound for red, green and blue in turn: red 89 to 166,
    // green 53 to 117, blue 46 to 84. Bits therefore come out in varied browns, and the colour
    // does not change over the life.
    part_type_colour_rgb(global.part_Wall_Bit, 89, 166, 53, 117, 46, 84);
    part_type_alpha3(global.part_Wall_Bit, 1, 0.8, 0);

    global.part_Spark_Y = part_type_create();
    part_type_sprite(global.part_Spark_Y, main_sprite, 0, 0, 0);
    part_type_speed(global.part_Spark_Y, 1, 2, 0, 0);
    part_type_direction(global.part_Spark_Y, 0, 360, 0, 0);
    part_type_life(global.part_Spark_Y, room_speed * 1, room_speed * 2.5);
    // Differs from part_Spark in this end colour alone: 0x00FFFF is yellow.
    part_type_colour2(global.part_Spark_Y, 0xFFFFFF, 0x00FFFF);
    part_type_alpha3(global.part_Spark_Y, 1, 0.8, 0);

    global.part_Shell_Casing = part_type_create();
    part_type_sprite(global.part_Shell_Casing, spr_Part_Shell_Casing, 0, 0, 0);
    part_type_speed(global.part_Shell_Casing, 2, 3, 0, 0);
    part_type_direction(global.part_Shell_Casing, 0, 360, 0, 0);
    // Starts at angle 0 and turns 12 degrees a step, a full turn in 30 steps.
    part_type_orientation(global.part_Shell_Casing, 0, 0, 12, 0, 0);
    part_type_life(global.part_Shell_Casing, room_speed * 1.5, room_speed * 2);
    part_type_colour1(global.part_Shell_Casing, 0xFFFFFF);
    part_type_alpha3(global.part_Shell_Casing, 1, 0.95, 0);
    // Direction 270 is down. The pull adds 0.1 to the downward speed every step, so after 20 steps
    // it has added 2, enough to cancel the slowest casing thrown straight up.
    part_type_gravity(global.part_Shell_Casing, 0.1, 270);

    global.part_Spark_2 = part_type_create();
    part_type_sprite(global.part_Spark_2, main_sprite, 0, 0, 0);
    part_type_speed(global.part_Spark_2, 2, 6, 0, 0);
    part_type_direction(global.part_Spark_2, 0, 360, 0, 0);
    // Fast but brief: at 30 steps a second it lives 6 to 12 steps and covers roughly 12 to 72
    // pixels. Since other types shed this one every step, a longer life here also lengthens their
    // trails and raises the number of live particles.
    part_type_life(global.part_Spark_2, room_speed * 0.2, room_speed * 0.4);
    part_type_colour2(global.part_Spark_2, 0x00FFFF, 0x40A0FF);
    part_type_alpha3(global.part_Spark_2, 1, 0.8, 0);

    global.part_Spark_3 = part_type_create();
    part_type_sprite(global.part_Spark_3, main_sprite, 0, 0, 0);
    // Equal bounds give every spark the same speed, so a burst spreads as an even ring instead of
    // a filled cloud.
    part_type_speed(global.part_Spark_3, 2, 2, 0, 0);
    part_type_direction(global.part_Spark_3, 0, 360, 0, 0);
    part_type_life(global.part_Spark_3, room_speed * 1, room_speed * 2);
    part_type_colour2(global.part_Spark_3, 0x00FFFF, 0x40A0FF);
    part_type_alpha3(global.part_Spark_3, 1, 0.8, 0);

    global.part_Smoke = part_type_create();
    // The flags are animate, stretch and random: the frames play at their own pace rather than
    // being fitted to the life, from a random starting frame, so neighbouring puffs do not move in
    // unison.
    part_type_sprite(global.part_Smoke, main_sprite, 1, 0, 1);
    part_type_speed(global.part_Smoke, 0.5, 0.8, 0, 0);
    part_type_direction(global.part_Smoke, 90, 90, 0, 0);
    part_type_life(global.part_Smoke, room_speed * 1, room_speed * 3);
    part_type_colour2(global.part_Smoke, 0xC0C0C0, 0x404040);
    part_type_alpha3(global.part_Smoke, 1, 0.8, 0);

    global.part_Smoke_light = part_type_create();
    part_type_sprite(global.part_Smoke_light, main_sprite, 1, 0, 1);
    part_type_speed(global.part_Smoke_light, 0.5, 0.8, 0, 0);
    part_type_direction(global.part_Smoke_light, 90, 90, 0, 0);
    // A shorter longest life than part_Smoke, 2.6 seconds against 3, goes with the brighter white
    // start.
    part_type_life(global.part_Smoke_light, room_speed * 1, room_speed * 2.6);
    part_type_colour2(global.part_Smoke_light, 0xFFFFFF, 0x404040);
    part_type_alpha3(global.part_Smoke_light, 1, 0.8, 0);

    global.part_Smoke_Small = part_type_create();
    part_type_sprite(global.part_Smoke_Small, main_sprite, 1, 0, 1);
    part_type_speed(global.part_Smoke_Small, 0.5, 0.8, 0, 0);
    part_type_direction(global.part_Smoke_Small, 90, 90, 0, 0);
    part_type_life(global.part_Smoke_Small, room_speed * 1, room_speed * 3);
    part_type_colour2(global.part_Smoke_Small, 0xC0C0C0, 0x404040);
    // Two alphas make an even fade: 0.5 at mid-life, where part_Smoke is still at 0.8. Sprite,
    // motion, life and colours are the same as there.
    part_type_alpha2(global.part_Smoke_Small, 1, 0);

    global.part_Smoke_2 = part_type_create();
    part_type_sprite(global.part_Smoke_2, main_sprite, 1, 0, 1);
    part_type_speed(global.part_Smoke_2, 0.5, 0.8, 0, 0);
    part_type_direction(global.part_Smoke_2, 90, 90, 0, 0);
    part_type_life(global.part_Smoke_2, room_speed * 1, room_speed * 3);
    // Starts orange, as if lit by fire, and is plain grey smoke from mid-life on.
    part_type_colour3(global.part_Smoke_2, 0x40A0FF, 0xC0C0C0, 0x404040);
    part_type_alpha2(global.part_Smoke_2, 1, 0);

    global.part_Smoke_Explo = part_type_create();
    part_type_sprite(global.part_Smoke_Explo, small_sprite, 1, 0, 1);
    part_type_speed(global.part_Smoke_Explo, 1, 2, 0, 0);
    // Unlike the rising smoke above, this spreads to all sides and uses the smaller sprite.
    part_type_direction(global.part_Smoke_Explo, 0, 360, 0, 0);
    part_type_life(global.part_Smoke_Explo, room_speed * 1, room_speed * 2);
    part_type_colour2(global.part_Smoke_Explo, 0xC0C0C0, 0x404040);
    part_type_alpha3(global.part_Smoke_Explo, 1, 0.8, 0);

    global.part_Dirt = part_type_create();
    part_type_sprite(global.part_Dirt, main_sprite, 1, 0, 1);
    part_type_speed(global.part_Dirt, 0.5, 0.8, 0, 0);
    part_type_direction(global.part_Dirt, 90, 90, 0, 0);
    // At 30 steps a second this is 3 to 6 steps. Gravity of 0.1 needs 5 to 8 steps to stop the
    // upward 0.5 to 0.8, so most of the short life is spent rising.
    part_type_life(global.part_Dirt, room_speed * 0.1, room_speed * 0.2);
    part_type_colour1(global.part_Dirt, 0x404040);
    part_type_alpha3(global.part_Dirt, 1, 0.8, 0);
    part_type_gravity(global.part_Dirt, 0.1, 270);

    global.part_Dirt_Bit = part_type_create();
    part_type_sprite(global.part_Dirt_Bit, main_sprite, 0, 0, 1);
    // Thrown straight up against a gravity of 0.2, a bit peaks after 15 to 20 steps, some 22 to 40
    // pixels up, and is back at its starting height after about twice that time.
    part_type_speed(global.part_Dirt_Bit, 3, 4, 0, 0);
    part_type_direction(global.part_Dirt_Bit, 90, 90, 0, 0);
    part_type_orientation(global.part_Dirt_Bit, 0, 360, 3, 0, 0);
    part_type_life(global.part_Dirt_Bit, room_speed * 2, room_speed * 2.5);
    part_type_colour1(global.part_Dirt_Bit, 0xC0C0C0);
    part_type_alpha3(global.part_Dirt_Bit, 1, 0.8, 0);
    part_type_gravity(global.part_Dirt_Bit, 0.2, 270);

    global.part_Dirt_Bit2 = part_type_create();
    part_type_sprite(global.part_Dirt_Bit2, main_sprite, 0, 0, 1);
    // The lower throw of the pair: the peak comes after 10 to 15 steps, at about 10 to 22 pixels.
    // The other settings match part_Dirt_Bit.
    part_type_speed(global.part_Dirt_Bit2, 2, 3, 0, 0);
    part_type_direction(global.part_Dirt_Bit2, 90, 90, 0, 0);
    part_type_orientation(global.part_Dirt_Bit2, 0, 360, 3, 0, 0);
    part_type_life(global.part_Dirt_Bit2, room_speed * 2, room_speed * 2.5);
    part_type_colour1(global.part_Dirt_Bit2, 0xC0C0C0);
    part_type_alpha3(global.part_Dirt_Bit2, 1, 0.8, 0);
    part_type_gravity(global.part_Dirt_Bit2, 0.2, 270);

    global.part_Dirt_Drop = part_type_create();
    part_type_sprite(global.part_Dirt_Drop, main_sprite, 0, 0, 0);
    // Starts at rest, so gravity alone moves it: after 60 steps it falls at 6 pixels a step and
    // has dropped about 180 pixels. No alpha is set, so it stays solid until its life ends and
    // then vanishes at once.
    part_type_speed(global.part_Dirt_Drop, 0, 0, 0, 0);
    part_type_direction(global.part_Dirt_Drop, 0, 0, 0, 0);
    part_type_life(global.part_Dirt_Drop, room_speed * 4, room_speed * 6);
    part_type_colour1(global.part_Dirt_Drop, 0x404040);
    part_type_gravity(global.part_Dirt_Drop, 0.1, 270);

    global.part_Sparkle = part_type_create();
    part_type_sprite(global.part_Sparkle, main_sprite, 1, 0, 1);
    part_type_speed(global.part_Sparkle, 0.5, 0.8, 0, 0);
    part_type_direction(global.part_Sparkle, 0, 360, 0, 0);
    part_type_life(global.part_Sparkle, room_speed * 1, room_speed * 3);
    part_type_colour1(global.part_Sparkle, 0x00FFFF);
    part_type_alpha3(global.part_Sparkle, 1, 0.8, 0);

    // Carries the same values as part_Sparkle, size included, since neither type sets one; a
    // change meant for both has to be made twice.
    global.part_Sparkle_Big = part_type_create();
    part_type_sprite(global.part_Sparkle_Big, main_sprite, 1, 0, 1);
    part_type_speed(global.part_Sparkle_Big, 0.5, 0.8, 0, 0);
    part_type_direction(global.part_Sparkle_Big, 0, 360, 0, 0);
    part_type_life(global.part_Sparkle_Big, room_speed * 1, room_speed * 3);
    part_type_colour1(global.part_Sparkle_Big, 0x00FFFF);
    part_type_alpha3(global.part_Sparkle_Big, 1, 0.8, 0);

    global.part_Space_Dust = part_type_create();
    part_type_sprite(global.part_Space_Dust, main_sprite, 0, 0, 1);
    part_type_speed(global.part_Space_Dust, 0.5, 0.75, 0, 0);
    part_type_direction(global.part_Space_Dust, 0, 360, 0, 0);
    part_type_orientation(global.part_Space_Dust, 0, 360, 3, 0, 0);
    // One to two minutes, far longer than the other types here. At 30 steps a second that is 1800
    // to 3600 steps, so an emitter adding one particle a step would build up thousands of live
    // ones.
    part_type_life(global.part_Space_Dust, room_speed * 60, room_speed * 120);
    part_type_colour_rgb(global.part_Space_Dust, 125, 158, 116, 151, 104, 131);
    part_type_alpha3(global.part_Space_Dust, 1, 0.8, 0);
    // A strength of 0 leaves the drift straight and even; the direction has no effect until the
    // strength is raised.
    part_type_gravity(global.part_Space_Dust, 0, 270);
}
