// The spawn hatch: the visible, destructible display of the nearest AI mover spawner, which opens it for
// each release; shot to pieces, it switches that spawner off and stays as a wreck.
#include "game/kit/Kit.h"
#include "game/objects/OwnedHandles.h"

VARIABLES(AM_ON, DEAD, DRAW_HEALTH, IDLE, IS_ALIVE, OPEN, STATE, falloff, hbar_height, hbar_inc, hbar_width,
          health_max, hx, hy, my_damage, my_health, parent, range, rate, s_emit, spawn_display, spawn_time);

EVENT(obj_New_Ai_Spawner, Create)
{
    health_max = 50;
    my_health = health_max;
    my_damage = 0;
    IS_ALIVE = 1;
    hbar_width = 42;
    hbar_height = 6;
    hbar_inc = hbar_width / health_max;
    hx = bbox_left;
    hy = bbox_top - 5;
    parent = instance_nearest(x, y, obj_Ai_Mover_Spawner);
    WITH(parent) { spawn_display = other.id; }
    spawn_time = 2 * room_speed;
    DRAW_HEALTH = 1;
    skeleton_animation_set("idle");
    IDLE = 0;
    OPEN = 1;
    DEAD = 2;
    STATE = IDLE;
    s_emit = audio_emitter_create();
    audio_emitter_position(s_emit, x, y, 0);
    range = 300;
    falloff = range * 0.4;
    rate = 1;
    audio_emitter_falloff(s_emit, falloff, range, rate);
}

EVENT(obj_New_Ai_Spawner, Destroy) { audio_emitter_free(s_emit); }

EVENT(obj_New_Ai_Spawner, Alarm, 0)
{
    if (IS_ALIVE) STATE = IDLE;
}

EVENT(obj_New_Ai_Spawner, End_Step)
{
    if (my_damage > 0) my_health -= my_damage;
    my_damage = 0;
    if (my_health <= 0 && IS_ALIVE) {
        IS_ALIVE = 0;
        STATE = DEAD;
        WITH(parent) { AM_ON = 0; }
    }
}

EVENT(obj_New_Ai_Spawner, Animation_End)
{
    Value ended = skeleton_animation_get();
    bool dead = STATE == DEAD, open = STATE == OPEN;
    auto explode = [&] {
        skeleton_animation_set("explode");
        audio_play_sound_on(s_emit, snd_Spawner_Death, 0, 70);
    };
    if (ended == "idle" || ended == "close") {
        if (dead) explode();
        else skeleton_animation_set(open ? "open" : "idle");
    } else if (ended == "open" || ended == "idle_open") {
        if (dead) explode();
        else skeleton_animation_set(open ? "idle_open" : "close");
    } else if (ended == "explode" || ended == "dead_idle") {
        skeleton_animation_set("dead_idle");
    }
}

EVENT(obj_New_Ai_Spawner, Draw)
{
    draw_self();
    if (!DRAW_HEALTH) return;
    draw_set_colour(255);
    draw_rectangle(hx, hy, hx + hbar_width, hy - hbar_height, false);
    if (IS_ALIVE) {
        draw_set_colour(65280);
        draw_rectangle(hx, hy, hx + my_health * hbar_inc, hy - hbar_height, false);
    }
}

// A room change removes it without its Destroy: its sound emitter goes here, and the sounds on it.
EVENT(obj_New_Ai_Spawner, Room_End) { s_emit = owned::FreeSoundEmitter(s_emit); }
