// The pulse guard: an electrified node that takes a point a step off the ship or a resource crate
// touching it, with sparks and a spark sound that never overlaps the last.
#include "game/kit/Kit.h"
#include "game/objects/OwnedHandles.h"

VARIABLES(PAUSED, bg_sound, damage, falloff, my_health, parsys_above, part_Spark, pemitt_spark, range, rate, s_emit,
          spark, spark_sound);
SCRIPTS(draw_shadow);

FILE_LOCAL_BEGIN
void Sparks()
{
    part_type_direction(global.part_Spark, image_angle, image_angle + 180, 0, 0);
    part_emitter_region(global.parsys_above, pemitt_spark, bbox_left, bbox_right, bbox_top, bbox_bottom, 3, 1);
    part_emitter_burst(global.parsys_above, pemitt_spark, global.part_Spark, 3);
    part_type_direction(global.part_Spark, 0, 360, 0, 0);
    if (!audio_is_playing(spark_sound)) {
        Value n = irandom(5);
        spark_sound = audio_play_sound_on(s_emit, Value(spark[n]), false, 100);
    }
}
FILE_LOCAL_END;

EVENT(obj_Pulse_Guard, Create)
{
    image_index = irandom(9);
    pemitt_spark = part_emitter_create(global.parsys_above);
    s_emit = audio_emitter_create();
    audio_emitter_position(s_emit, x, y, 0);
    range = 200;
    falloff = range * 0.4;
    rate = 3;
    audio_emitter_falloff(s_emit, falloff, range, rate);
    bg_sound = audio_play_sound_on(s_emit, snd_electric_sizzle, true, 100);
    spark[0] = snd_electric_spark_1;
    spark[1] = snd_electric_spark_2;
    spark[2] = snd_electric_spark_3;
    spark[3] = snd_electric_spark_4;
    spark[4] = snd_electric_spark_5;
    spark[5] = snd_electric_spark_6;
    spark_sound = -4;
}

EVENT(obj_Pulse_Guard, Step)
{
    if (!global.PAUSED) {
        Value c = collision_circle(x, y, 6, obj_Player, false, true);
        if (c != noone) {
            of(c)[damage] += 1;
            Sparks();
        }
    }
    if (!global.PAUSED) {
        Value c = collision_circle(x, y, 6, obj_Resource_Crate_Silver, false, true);
        if (c != noone) {
            of(c)[my_health] += -1;
            Sparks();
        }
    }
}

EVENT(obj_Pulse_Guard, Draw)
{
    draw_shadow();
    draw_self();
}

EVENT(obj_Pulse_Guard, Destroy)
{
    part_emitter_destroy(global.parsys_above, pemitt_spark);
    audio_stop_sound(bg_sound);
    if (audio_is_playing(spark_sound)) audio_stop_sound(spark_sound);
    audio_emitter_free(s_emit);
}

// A room change removes it without its Destroy: its sound emitter goes here, and the sounds on it.
EVENT(obj_Pulse_Guard, Room_End) { s_emit = owned::FreeSoundEmitter(s_emit); }
