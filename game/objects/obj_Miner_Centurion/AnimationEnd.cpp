// The centurion's body animations: at each end of the main track, the next animation by the one that ended
// and the wanted state, the jump to its feet, the turn toward the player, the power unit's drop and the
// footstep and death sounds.
#include "game/kit/Kit.h"

#include <string>

VARIABLES(ALIVE, AM_OBJ, MOVE_RIGHT, OBJ_POWER, STATE, foot_X, foot_Y, player_pos_x, primary_objective, psu, s_emit);

FILE_LOCAL_BEGIN
// The next animation after `ended` for state `s` (0 off .. 5 dead); empty: the ended one plays again.
std::string CenturionNext(const std::string& ended, int s)
{
    // The standing row: from a rest, by the state.
    auto fromRest = [s]() -> std::string {
        switch (s) {
        case 1: return "idle";
        case 2: return "walk_start";
        case 3: return "body_up";
        case 4: return "lean_forward";
        case 5: return "die";
        default: return "";
        }
    };
    if (ended == "off") return s >= 1 ? "awake" : "off";
    if (ended == "awake" || ended == "idle" || ended == "walk_stop" || ended == "body_down" || ended == "lean_back")
        return fromRest();
    if (ended == "walk_start" || ended == "walk") {
        if (s == 0) return "";
        return s == 2 ? "walk" : "walk_stop";
    }
    if (ended == "body_up" || ended == "idle_up") return s == 3 ? "idle_up" : "body_down";
    if (ended == "lean_forward" || ended == "lean_idle") return s == 4 ? "lean_idle" : "lean_back";
    if (ended == "die" || ended == "dead") return "dead";
    return s == 4 ? "" : fromRest();
}
FILE_LOCAL_END;

EVENT(obj_Miner_Centurion, Animation_End)
{
    std::string ended = skeleton_animation_get().String();
    if (ended == "awake") ALIVE = 1;
    if (ended == "die") ALIVE = 0;
    std::string next = CenturionNext(ended, int(floor(STATE).Real()));
    if (!next.empty()) skeleton_animation_set(next);
    if (ended == "walk") {
        if (MOVE_RIGHT > 0.5)
            foot_X += 4;
        else
            foot_X -= 4;
    }
    if (ended == "die") {
        psu = instance_create(x + 5, y - 66, obj_Power_Unit);
        if (OBJ_POWER > 0.5) {
            global.primary_objective = psu;
            of(psu)[AM_OBJ] = 1;
        }
    }
    y = foot_Y;
    x = foot_X;
    if (ALIVE > 0.5) {
        if (x < global.player_pos_x) {
            MOVE_RIGHT = 1;
            image_xscale = 1;
        } else {
            MOVE_RIGHT = 0;
            image_xscale = -1;
        }
    }
    if (next == "walk_start") audio_play_sound_on(s_emit, snd_Centurian_Walk_Start, 0, 66);
    if (next == "walk") audio_play_sound_on(s_emit, snd_Centurian_Walk, 0, 66);
    if (next == "walk_stop") audio_play_sound_on(s_emit, snd_Centurian_Walk_Stop, 0, 66);
    if (next == "die") audio_play_sound_on(s_emit, snd_Centurian_Die, 0, 66);
}
