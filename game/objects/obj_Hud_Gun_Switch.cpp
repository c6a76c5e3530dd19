// The HUD gun switch: a skeleton lever at the window's right edge that flips between off and on, and four
// bomb lights that show the bombs left in the ship's missile pod.
#include "game/kit/Kit.h"

VARIABLES(STATE, bomb_count, bomb_count_max, g_player_id, missile_pod);

FILE_LOCAL_BEGIN

// Track i (1 to 4) lit while i is within the count.
void SetBombLights(const Value& count)
{
    for (Value i = 1; i <= 4; i += 1) {
        if (i <= count) skeleton_animation_set_ext("bomb_on_" + string(i), i);
        else skeleton_animation_set_ext("bomb_off_" + string(i), i);
    }
}

FILE_LOCAL_END;

EVENT(obj_Hud_Gun_Switch, Create)
{
    STATE = 1;
    skeleton_animation_set("idle_off");
    x = window_get_width();
    y = window_get_height() * 0.3;
    SetBombLights(of(obj_Player_Info)[bomb_count_max]);
    skeleton_animation_set_ext("switch_idle", 5);
    for (Value i = 1; i <= 4; i += 1) {
        skeleton_animation_mix("bomb_off_" + string(i), "bomb_on_" + string(i), 1);
        skeleton_animation_mix("bomb_on_" + string(i), "bomb_off_" + string(i), 1);
    }
}

EVENT(obj_Hud_Gun_Switch, Alarm, 11)
{
    Value count = 0;
    if (instance_exists(global.g_player_id)) count = of(Value(of(global.g_player_id)[missile_pod]))[bomb_count];
    SetBombLights(count);
}

EVENT(obj_Hud_Gun_Switch, Alarm, 1)
{
    skeleton_animation_set_ext("switch_flip", 5);
    alarm[0] = 25;
    STATE = !STATE;
}

EVENT(obj_Hud_Gun_Switch, Alarm, 0) { skeleton_animation_set_ext("switch_idle", 5); }

// The lever loops at its rest and passes through "on" or "off" when STATE changed since the loop began.
EVENT(obj_Hud_Gun_Switch, Animation_End)
{
    Value done = skeleton_animation_get();
    if (done == "off" || done == "idle_off") skeleton_animation_set(STATE ? "idle_off" : "on");
    else if (done == "on" || done == "idle_on") skeleton_animation_set(STATE ? "off" : "idle_on");
}

EVENT(obj_Hud_Gun_Switch, Draw) {}

EVENT(obj_Hud_Gun_Switch, Draw_GUI) { draw_self(); }
