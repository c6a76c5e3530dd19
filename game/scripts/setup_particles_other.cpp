// The particle type script that creates the trail, shrapnel, building-debris, star, disc, boost and tracer types; colours are 0xBBGGRR.
#include "game/kit/Kit.h"

// Makes types that stand still as trails, fly off as debris, or shed other particles while they
// fly. Shedding links types by handle, and the handle is read when the link is made. So the small
// plumes of setup_particle_thrust and part_Spark_2 and part_Smoke_Explo of setup_particle_spark
// must exist before this script runs. main_sprite and small_sprite must be set as well.
VARIABLES(main_sprite, part_Boost, part_Building, part_Bullet_Trail, part_Disc, part_Plasma_Trail,
          part_Shrapnel_Bullet, part_Shrapnel_Power, part_Shrapnel_Ship, part_Shrapnel_Uranium,
          part_Shrapnel_Water, part_Smoke_Explo, part_Spark_2, part_Star, part_Tracer,
          part_Uranium_Plume_Small, part_Water_Plume_Small, small_sprite);

SCRIPT(setup_particles_other)
{
    global.part_Bullet_Trail = part_type_create();
    part_type_sprite(global.part_Bullet_Trail, small_sprite, 0, 0, 0);
    // With no speed a particle stays where it was made, so a moving source draws a line behind it;
    // the direction range has no visible effect.
    part_type_speed(global.part_Bullet_Trail, 0, 0, 0, 0);
    part_type_direction(global.part_Bullet_Trail, 0, 360, 0, 0);
    part_type_life(global.part_Bullet_Trail, room_speed * 0.2, room_speed * 0.4);
    part_type_colour1(global.part_Bullet_Trail, 0x00FFFF);
    part_type_alpha2(global.part_Bullet_Trail, 1, 0);

    global.part_Plasma_Trail = part_type_create();
    part_type_sprite(global.part_Plasma_Trail, main_sprite, 0, 0, 0);
    part_type_speed(global.part_Plasma_Trail, 0, 0, 0, 0);
    part_type_direction(global.part_Plasma_Trail, 0, 360, 0, 0);
    // Up to 0.6 seconds against 0.4 for bullets, so at equal speed the plasma trail is the longer
    // one.
    part_type_life(global.part_Plasma_Trail, room_speed * 0.2, room_speed * 0.6);
    part_type_colour1(global.part_Plasma_Trail, 0x00FF00);
    part_type_alpha2(global.part_Plasma_Trail, 1, 0);

    global.part_Shrapnel_Water = part_type_create();
    part_type_sprite(global.part_Shrapnel_Water, main_sprite, 0, 0, 1);
    part_type_speed(global.part_Shrapnel_Water, 4, 7, -0.05, 0);
    // 0 to 180 is the upper half circle: pieces fly up or sideways, then the gravity below pulls
    // them down.
    part_type_direction(global.part_Shrapnel_Water, 0, 180, 0, 0);
    part_type_life(global.part_Shrapnel_Water, room_speed * 3, room_speed * 6);
    part_type_colour1(global.part_Shrapnel_Water, 0xC0C0C0);
    part_type_alpha2(global.part_Shrapnel_Water, 1, 0);
    part_type_gravity(global.part_Shrapnel_Water, 0.1, 270);
    // A positive number is a count per step. At 30 steps a second a piece lives 90 to 180 steps
    // and sheds 270 to 540 plumes, of which some 18 to 45 are alive at a time. Raising the count,
    // or the plume's life, multiplies the load for every piece in the air.
    part_type_step(global.part_Shrapnel_Water, 3, global.part_Water_Plume_Small);

    global.part_Shrapnel_Uranium = part_type_create();
    part_type_sprite(global.part_Shrapnel_Uranium, main_sprite, 0, 0, 1);
    part_type_speed(global.part_Shrapnel_Uranium, 4, 7, -0.05, 0);
    part_type_direction(global.part_Shrapnel_Uranium, 0, 180, 0, 0);
    part_type_life(global.part_Shrapnel_Uranium, room_speed * 3, room_speed * 6);
    part_type_colour1(global.part_Shrapnel_Uranium, 0xC0C0C0);
    part_type_alpha2(global.part_Shrapnel_Uranium, 1, 0);
    part_type_gravity(global.part_Shrapnel_Uranium, 0.1, 270);
    // The same flight as the water shrapnel; the green plume attached here is what tells the two
    // apart.
    part_type_step(global.part_Shrapnel_Uranium, 3, global.part_Uranium_Plume_Small);

    global.part_Shrapnel_Power = part_type_create();
    part_type_sprite(global.part_Shrapnel_Power, main_sprite, 0, 0, 1);
    part_type_speed(global.part_Shrapnel_Power, 4, 7, -0.05, 0);
    part_type_direction(global.part_Shrapnel_Power, 0, 180, 0, 0);
    // A third of the life of the water and uranium pieces, and one spark a step instead of three
    // plumes, keep this type much lighter.
    part_type_life(global.part_Shrapnel_Power, room_speed * 1, room_speed * 2);
    part_type_colour1(global.part_Shrapnel_Power, 0xC0C0C0);
    part_type_alpha2(global.part_Shrapnel_Power, 1, 0);
    part_type_gravity(global.part_Shrapnel_Power, 0.1, 270);
    part_type_step(global.part_Shrapnel_Power, 1, global.part_Spark_2);

    global.part_Shrapnel_Bullet = part_type_create();
    part_type_sprite(global.part_Shrapnel_Bullet, main_sprite, 0, 0, 1);
    part_type_speed(global.part_Shrapnel_Bullet, 2, 4, 0, 0);
    part_type_direction(global.part_Shrapnel_Bullet, 0, 360, 0, 0);
    // At 30 steps a second this is about 7 to 15 steps, so a fragment gets no further than some 60
    // pixels.
    part_type_life(global.part_Shrapnel_Bullet, room_speed * 0.25, room_speed * 0.5);
    part_type_colour1(global.part_Shrapnel_Bullet, 0x00FFFF);
    part_type_alpha3(global.part_Shrapnel_Bullet, 1, 0.9, 0);

    global.part_Shrapnel_Ship = part_type_create();
    part_type_sprite(global.part_Shrapnel_Ship, spr_Part_Shrapnel_Large, 0, 0, 1);
    part_type_speed(global.part_Shrapnel_Ship, 3, 6, 0, 0);
    part_type_direction(global.part_Shrapnel_Ship, 0, 360, 0, 0);
    part_type_life(global.part_Shrapnel_Ship, room_speed * 1, room_speed * 1.5);
    part_type_colour1(global.part_Shrapnel_Ship, 0xC0C0C0);
    part_type_alpha3(global.part_Shrapnel_Ship, 1, 0.8, 0);
    // One smoke puff a step. The smoke lives 1 to 2 seconds and the piece at most 1.5, so the
    // trail can still hang in the air after the piece has gone.
    part_type_step(global.part_Shrapnel_Ship, 1, global.part_Smoke_Explo);

    global.part_Building = part_type_create();
    part_type_sprite(global.part_Building, main_sprite, 0, 0, 1);
    // Flies as fast as the ship shrapnel, but sheds nothing; with no gravity set, the debris moves
    // in straight lines.
    part_type_speed(global.part_Building, 3, 6, 0, 0);
    part_type_direction(global.part_Building, 0, 360, 0, 0);
    part_type_life(global.part_Building, room_speed * 1, room_speed * 2);
    part_type_colour1(global.part_Building, 0xC0C0C0);
    part_type_alpha3(global.part_Building, 1, 0.8, 0);

    global.part_Star = part_type_create();
    part_type_sprite(global.part_Star, main_sprite, 0, 0, 0);
    part_type_speed(global.part_Star, 4, 4, 0, 0);
    part_type_direction(global.part_Star, 0, 180, 0, 0);
    // The last argument makes the angle relative to the flight direction, so the random angle is
    // added to the heading.
    part_type_orientation(global.part_Star, 0, 360, 0, 0, 1);
    // Speed and life are both fixed, so all stars end at one distance: at 30 steps a second, 60
    // steps of 4 pixels make 240, and a burst closes as an even half ring.
    part_type_life(global.part_Star, room_speed * 2, room_speed * 2);
    part_type_colour1(global.part_Star, 0x00FFFF);
    part_type_alpha3(global.part_Star, 1, 0.8, 0);
    part_type_gravity(global.part_Star, 0, 270);
    part_type_step(global.part_Star, 1, global.part_Spark_2);

    // Moves, fades and sheds sparks like part_Star, but sets no orientation and so stays at the
    // default angle.
    global.part_Disc = part_type_create();
    part_type_sprite(global.part_Disc, main_sprite, 0, 0, 0);
    part_type_speed(global.part_Disc, 4, 4, 0, 0);
    part_type_direction(global.part_Disc, 0, 180, 0, 0);
    part_type_life(global.part_Disc, room_speed * 2, room_speed * 2);
    part_type_colour1(global.part_Disc, 0x00FFFF);
    part_type_alpha3(global.part_Disc, 1, 0.8, 0);
    part_type_gravity(global.part_Disc, 0, 270);
    part_type_step(global.part_Disc, 1, global.part_Spark_2);

    global.part_Boost = part_type_create();
    part_type_sprite(global.part_Boost, main_sprite, 0, 0, 0);
    // Twice the speed of the star for the same life, so twice the reach: 480 pixels at 30 steps a
    // second. It sheds no sparks.
    part_type_speed(global.part_Boost, 8, 8, 0, 0);
    part_type_direction(global.part_Boost, 0, 180, 0, 0);
    part_type_orientation(global.part_Boost, 0, 360, 0, 0, 1);
    part_type_life(global.part_Boost, room_speed * 2, room_speed * 2);
    part_type_colour1(global.part_Boost, 0x00FFFF);
    part_type_alpha3(global.part_Boost, 1, 0.8, 0);
    part_type_gravity(global.part_Boost, 0, 270);

    global.part_Tracer = part_type_create();
    part_type_sprite(global.part_Tracer, main_sprite, 0, 0, 0);
    // Stays where it is made; as the speed is 0, no direction is set.
    part_type_speed(global.part_Tracer, 0, 0, 0, 0);
    // Equal bounds give an exact second, so tracers fade in the order they were laid down, each at
    // half alpha after half a second.
    part_type_life(global.part_Tracer, room_speed * 1, room_speed * 1);
    part_type_colour1(global.part_Tracer, 0x00FF00);
    part_type_alpha2(global.part_Tracer, 1, 0);
}
