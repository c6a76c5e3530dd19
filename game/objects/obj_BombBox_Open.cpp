// The bomb box opening: a sound, a dark red ring each step, gone when its animation ends.
#include "game/objects/WeaponBox.h"

#include "game/kit/Kit.h"

VARIABLES();

EVENT(obj_BombBox_Open, Create) { audio_play_sound(snd_Upgrade_2, 0, false); }
EVENT(obj_BombBox_Open, Step) { weapon_box::Ring(128); }
EVENT(obj_BombBox_Open, Animation_End) { action_kill_object(); }
