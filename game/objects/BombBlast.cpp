// The bomb explosions' blast contacts.
#include "game/objects/BombBlast.h"

#include "game/kit/Kit.h"

// Each contact passes the touched instance (other.id) and the blast's own id to one script, which
// does the rest. The player contact alone first checks that the ship instance still exists.
VARIABLES(g_player_id);
SCRIPTS(scr_Apply_Explosion);

namespace blast {

void OnDrone()
{
    show_debug_message("*********Bomb has hit drone.*************");
    scr_Apply_Explosion(other.id, id);
}

void OnPlayer()
{
    if (!instance_exists(global.g_player_id)) return;
    show_debug_message("===============================");
    show_debug_message("Bomb Has Collideed With Player.");
    show_debug_message("===============================");
    scr_Apply_Explosion(other.id, id);
}

void OnRock() { scr_Apply_Explosion(other.id, id); }

} // namespace blast
