// The Tsar bomb's large explosion: a wider blast circle with three effects and its own sound.
#include "game/objects/BombBlast.h"

#include "game/kit/Kit.h"

VARIABLES();

EVENT(obj_Tsar_Bomba_Explo, Create)
{
    action_set_relative(1);
    action_effect(ef_firework, 0, 0, 2, 8454143, 0);
    action_effect(ef_explosion, 0, 0, 2, 4227327, 0);
    action_effect(ef_ring, 0, 0, 2, 16777215, 0);
    audio_play_sound(snd_Explosion_6, 0, false);
    action_set_relative(0);
}

EVENT(obj_Tsar_Bomba_Explo, Animation_End) { action_kill_object(); }
EVENT(obj_Tsar_Bomba_Explo, Collision, obj_Drone_Parent) { blast::OnDrone(); }
EVENT(obj_Tsar_Bomba_Explo, Collision, obj_Player) { blast::OnPlayer(); }
EVENT(obj_Tsar_Bomba_Explo, Collision, obj_Rock_Parent) { blast::OnRock(); }
