// The gun box opening: a sound, a dark green ring each step, gone when its animation ends.
#include "game/objects/WeaponBox.h"

#include "game/kit/Kit.h"

VARIABLES();

EVENT(obj_Gun_Open, Create) { audio_play_sound(snd_Upgrade_1, 0, false); }
EVENT(obj_Gun_Open, Step) { weapon_box::Ring(16384); }
EVENT(obj_Gun_Open, Animation_End) { action_kill_object(); }
