// The centurion's arms on their own tracks: the shield re-aimed at the player every 1.5 seconds, the
// sword's swing after its wind-up and its return to rest.
#include "game/kit/Kit.h"

VARIABLES(ALIVE, IS_ATTACKING, MOVE_RIGHT, SWING_HIGH, ang_to_p, arc_div, arc_num, player_pos_x, player_pos_y, quad,
          s_emit, shield_react_speed, shoulder_x, shoulder_y, swing_time);

FILE_LOCAL_BEGIN
// Both values cut to whole numbers, then divided as whole numbers.
kit::Value TruncDiv(const kit::Value& a, const kit::Value& b)
{
    long long divisor = static_cast<long long>(b.Real());
    if (divisor == 0) return 0;
    return static_cast<double>(static_cast<long long>(a.Real()) / divisor);
}
FILE_LOCAL_END;

// The shield sector by the angle to the player: whole degrees divided by whole sector widths.
EVENT(obj_Miner_Centurion, Alarm, 2)
{
    if (ALIVE > 0.5) {
        ang_to_p = point_direction(shoulder_x, shoulder_y, global.player_pos_x, global.player_pos_y);
        if (MOVE_RIGHT > 0.5) {
            if (ang_to_p > 270) ang_to_p = 0;
            quad = TruncDiv(ang_to_p, arc_div);
            if (quad > arc_num) quad = arc_num;
        } else {
            if (ang_to_p > 180) ang_to_p = 180;
            if (ang_to_p < 90) ang_to_p = 90;
            Value q = TruncDiv(ang_to_p - 90, arc_div);
            quad = 3 - q;
            if (quad < 0) quad = 0;
        }
        skeleton_animation_set_ext("shield_" + string(quad), 2);
    }
    alarm[2] = room_speed * shield_react_speed;
}

EVENT(obj_Miner_Centurion, Alarm, 1)
{
    if (SWING_HIGH > 0.5)
        skeleton_animation_set_ext("arm_high", 1);
    else
        skeleton_animation_set_ext("arm_on", 1);
    alarm[0] = swing_time;
    IS_ATTACKING = 1;
    audio_play_sound_on(s_emit, snd_Centurian_Attack, 0, 66);
}

EVENT(obj_Miner_Centurion, Alarm, 0)
{
    skeleton_animation_set_ext("arm_off", 1);
    IS_ATTACKING = 0;
}
