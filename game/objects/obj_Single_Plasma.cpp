// A single plasma shot that takes the ship's motion and ends in a spark and an impact sound.
#include "game/objects/PlasmaPush.h"

#include "game/kit/Kit.h"

VARIABLES(IS_PLAYER_BULLET, bullet_damage, life_time);

EVENT(obj_Single_Plasma, Create)
{
    phy_bullet = 1;
    bullet_damage = 2;
    // Not given elsewhere, and the inherited countdown and scoring read them: a gun round's 90 steps, and
    // its hits credit an ally as an unmarked shot's do.
    life_time = 90;
    IS_PLAYER_BULLET = 0;
    plasma::TakeShipMotion();
}

EVENT(obj_Single_Plasma, Destroy)
{
    action_set_relative(1);
    audio_play_sound(snd_Laser_Impact_1, 0, false);
    action_effect(ef_spark, 0, 0, 0, 8388863, 0);
    action_set_relative(0);
}

EVENT(obj_Single_Plasma, Outside_Room) { action_kill_object(); }
