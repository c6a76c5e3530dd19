// The plasma shots' start push from the ship's motion.
#include "game/objects/PlasmaPush.h"

#include "game/kit/Kit.h"

VARIABLES(g_player_id);

namespace plasma {

void TakeShipMotion()
{
    FILE_NAMES(global);
    if (!instance_exists(global.g_player_id)) return;
    Value ship = global.g_player_id;
    physics_apply_force(0, 0, of(ship)[x] - of(ship)[xprevious], of(ship)[y] - of(ship)[yprevious]);
}

} // namespace plasma
