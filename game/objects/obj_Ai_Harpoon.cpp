// The winch's harpoon: tells its winch when it strikes the ship, and lets it fire again when it is gone.
#include "game/kit/Kit.h"

VARIABLES(CAN_FIRE, HIT_PLAYER, bullet_damage, life_time, parent, s_emit, sound_impact);

// The inherited countdown and impacts read a life, an emitter and an impact sound, which the harpoon
// gives them here: the parent's defaults.
EVENT(obj_Ai_Harpoon, Create)
{
    phy_bullet = 1;
    bullet_damage = 0;
    parent = -4;
    alarm[0] = 120;
    life_time = 160;
    s_emit = audio_emitter_create();
    audio_emitter_position(s_emit, x, y, 0);
    sound_impact = snd_Bullet_Blockout_Impact;
}

EVENT(obj_Ai_Harpoon, Collision, obj_Player)
{
    if (instance_exists(parent)) {
        of(parent)[HIT_PLAYER] = 1;
        of(parent)[alarm][1] = 1;
    }
    instance_destroy();
}

// A winch that is gone has nothing to re-arm.
EVENT(obj_Ai_Harpoon, Destroy)
{
    if (instance_exists(parent)) of(parent)[CAN_FIRE] = 1;
    audio_emitter_free(s_emit);
}
