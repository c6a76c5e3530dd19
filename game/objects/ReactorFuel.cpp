// The reactor fuels' shared events.
#include "game/objects/ReactorFuel.h"

#include "game/objects/ObjectiveCargo.h"
#include "game/objects/WholeFlag.h"

// Takes a fuel item from creation through wall damage to delivery. Create sets the health
// bookkeeping and hook point, WallHit turns lost health into a leak count, and Deliver frees the
// ship, signals the reactor and removes the fuel.
VARIABLES(ACTIVE, ALIVE, AM_OBJ, CAN_DROP_U, CARRIED, OBJ_CURRENT, VULVERABLE, damage_divisor, damage_quotient,
          hook_point, my_health, num_leak, oh_offest_x, oh_offest_y, oh_type, p_dist, parsys_below, pemitt,
          picked_up, player_carrying, player_detach, primary_target, target);

FILE_LOCAL_BEGIN
using namespace objective_cargo;
FILE_LOCAL_END;

namespace reactor_fuel {

void Create()
{
    FILE_NAMES(global);
    // The parent's Create runs first, so the values assigned below win over its own.
    event_inherited();
    picked_up = 0;
    AM_OBJ = 0;
    MakeHookPoint(21);
    Leaks(48);
    p_dist = 10;
    num_leak = 0;
    RestHere();
    pemitt = part_emitter_create(global.parsys_below);
    OBJ_CURRENT = 1;
    target = ds_queue_create();
    ALIVE = 1;
    ACTIVE = 0;
    primary_target = noone;
    oh_offest_x = 0;
    oh_offest_y = 0;
    oh_type = 2;
}

void WallHit()
{
    FILE_NAMES(my_health);
    if (whole_flag(CARRIED) && whole_flag(VULVERABLE)) {
        image_blend = c_green;
        my_health -= 1;
        // Recomputed from the health left. With a quotient of 4 and a divisor of 25, health 74
        // gives 4 - 2 = 2 leaks.
        num_leak = damage_quotient - IntDiv(my_health, damage_divisor);
    } else {
        image_blend = c_white;
    }
}

void Deliver()
{
    FILE_NAMES(global, other);
    // A reactor whose Create has not given it the flag takes no fuel.
    Value accepts = other.CAN_DROP_U;
    if (!is_real(accepts) || !(accepts > 0.5)) return;
    global.player_carrying = 0;
    global.player_detach = 1;
    // The hook point is an instance of its own and may already be gone, hence the check.
    if (instance_exists(hook_point)) WITH(hook_point) { instance_destroy(); }
    WITH(other.id) { alarm[0] = 1; }
    instance_destroy();
}

} // namespace reactor_fuel
