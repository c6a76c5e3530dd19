// The ordinary bomb explosion: a motionless blast circle that pushes and hurts the drones, the player
// ship and the rocks it touches for one run of its animation.
#include "game/objects/BombBlast.h"

#include "game/kit/Kit.h"

VARIABLES();

EVENT(obj_BombExplo, Create) { audio_play_sound(snd_Explosion_4, 0, false); }
EVENT(obj_BombExplo, Animation_End) { action_kill_object(); }
EVENT(obj_BombExplo, Collision, obj_Drone_Parent) { blast::OnDrone(); }
EVENT(obj_BombExplo, Collision, obj_Player) { blast::OnPlayer(); }
EVENT(obj_BombExplo, Collision, obj_Rock_Parent) { blast::OnRock(); }
