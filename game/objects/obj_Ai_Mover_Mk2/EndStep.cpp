// The second AI mover's End Step and End of Path: the step's damage through the shield to the health, the
// dodge a hit starts, death, the emitter kept on the mover, the position history and leaving the room;
// and the path states that a path's end closes.
#include "game/kit/Kit.h"

VARIABLES(CAN_DODGE, CHASING, DEAD, DODGE, DODGE_STATE, HAS_SHIELD, HIT, HOLD_POSITION, IDLE, IMMUNE, IS_ALIVE,
          MELEE, SCOUTING, SHIELD_ON, SPAWNING, STATE, ambient_loop, buf_x, buf_y, child_damage, hit_count,
          hit_time, last_x, last_y, los_sound, my_damage, my_health, s_emit, shield_alpha, shield_power);
SCRIPTS(ai_dodge_set, coin_flip);

FILE_LOCAL_BEGIN
void Stop(const Value& sound)
{
    if (audio_is_playing(sound)) audio_stop_sound(sound);
}

void TakeDamage()
{
    if (HAS_SHIELD && shield_power > 0) {
        Value m = my_damage;
        my_damage -= shield_power;
        shield_power -= m;
        SHIELD_ON = 1;
        shield_alpha = 1;
        audio_play_sound_on(s_emit, snd_Shield_Impact, 0, 100);
    }
    if (!(my_damage > 0)) return;
    my_health -= my_damage;
    HIT = 1;
    hit_count = hit_time;
    if (!CAN_DODGE) return;
    Value side = coin_flip();
    if (ai_dodge_set(side) > 0.5 || ai_dodge_set(side > 0.5 ? 0 : 1) > 0.5) {
        path_end();
        DODGE_STATE = STATE;
        STATE = DODGE;
    }
}
FILE_LOCAL_END;

EVENT(obj_Ai_Mover_Mk2, End_Step)
{
    if (child_damage > 0) {
        my_damage = child_damage;
        child_damage = 0;
    }
    if (!IMMUNE && my_damage > 0) TakeDamage();
    my_damage = 0;
    if (my_health <= 0 && IS_ALIVE) {
        audio_play_sound_on(s_emit, snd_Pod_Explosion, 0, 100);
        Stop(ambient_loop);
        Stop(los_sound);
        IS_ALIVE = 0;
        path_end();
        STATE = DEAD;
        event_user(9);
    }
    audio_emitter_position(s_emit, x, y, 0);
    if (collision_point(x, y, obj_Blockout_Col_Parent, true, true) != noone)
        show_debug_message("Ai Mover is on top of collision.");
    last_x = buf_x;
    buf_x = x;
    last_y = buf_y;
    buf_y = y;
    if (x < 0 || y < 0) instance_destroy();
    if (y > room_height || x > room_width) instance_destroy();
}

EVENT(obj_Ai_Mover_Mk2, End_Of_Path)
{
    path_end();
    if (STATE == MELEE) STATE = IDLE;
    else if (STATE == CHASING) STATE = HOLD_POSITION;
    else if (STATE == SCOUTING) STATE = HOLD_POSITION;
    else if (STATE == SPAWNING) STATE = IDLE;
}
