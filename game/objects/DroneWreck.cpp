// A drone wreck's sound and its last fireworks.
#include "game/objects/DroneWreck.h"

#include "game/kit/Kit.h"

VARIABLES();

namespace drone {

void WreckSound() { audio_play_sound(snd_Explosion_1, 0, false); }

// The wreck is gone after the first call; the fireworks still go off at its position.
void WreckBurst()
{
    action_set_relative(1);
    action_kill_object();
    action_effect(ef_firework, -2, -4, 0, 16744703, 1);
    action_effect(ef_firework, 2, 4, 1, 8421504, 0);
    action_set_relative(0);
}

} // namespace drone
