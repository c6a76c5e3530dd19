// The super booster: thrust 450, its sound before a purple burst, after which the boost particles are
// yellow again.
#include "game/kit/Kit.h"
#include "game/objects/OwnedHandles.h"
#include "game/objects/BoosterShow.h"

VARIABLES(boost_thrust, parsys_below, part_Boost, pemitt, player_Damage, s_emit);
SCRIPTS(draw_shadow);

EVENT(obj_Booster_Super, Create)
{
    booster_show::MakeEmitter();
    player_Damage = 0;
    boost_thrust = 450;
    pemitt = part_emitter_create(global.parsys_below);
}

EVENT(obj_Booster_Super, Collision, obj_Player)
{
    audio_play_sound_on(s_emit, snd_Boost, 0, 100);
    part_type_colour1(global.part_Boost, 8388736);
    booster_show::Burst();
    part_type_colour1(global.part_Boost, 65535);
    part_type_direction(global.part_Boost, 0, 360, 0, 0);
    part_type_orientation(global.part_Boost, 0, 360, 0, 0, 0);
}

EVENT(obj_Booster_Super, Draw)
{
    draw_shadow();
    draw_self();
}

EVENT(obj_Booster_Super, Destroy)
{
    part_emitter_destroy(global.parsys_below, pemitt);
    audio_emitter_free(s_emit);
}

// A room change removes it without its Destroy: its sound emitter goes here, and the sounds on it.
EVENT(obj_Booster_Super, Room_End) { s_emit = owned::FreeSoundEmitter(s_emit); }
