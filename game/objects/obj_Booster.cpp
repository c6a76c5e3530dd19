// The booster: the ship flying through takes its thrust of 300; a burst along its axis and the boost
// sound show it.
#include "game/kit/Kit.h"
#include "game/objects/OwnedHandles.h"
#include "game/objects/BoosterShow.h"

VARIABLES(boost_thrust, parsys_below, part_Boost, pemitt, player_Damage, s_emit);
SCRIPTS(draw_shadow);

EVENT(obj_Booster, Create)
{
    player_Damage = 0;
    boost_thrust = 300;
    pemitt = part_emitter_create(global.parsys_below);
    booster_show::MakeEmitter();
}

EVENT(obj_Booster, Collision, obj_Player)
{
    booster_show::Burst();
    part_type_direction(global.part_Boost, 0, 360, 0, 0);
    part_type_orientation(global.part_Boost, 0, 360, 0, 0, 0);
    audio_play_sound_on(s_emit, snd_Boost, 0, 100);
}

EVENT(obj_Booster, Draw)
{
    draw_shadow();
    draw_self();
}

EVENT(obj_Booster, Destroy)
{
    part_emitter_destroy(global.parsys_below, pemitt);
    audio_emitter_free(s_emit);
}

// A room change removes it without its Destroy: its sound emitter goes here, and the sounds on it.
EVENT(obj_Booster, Room_End) { s_emit = owned::FreeSoundEmitter(s_emit); }
