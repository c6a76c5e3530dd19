// The dropped bombs' shared impacts.
#include "game/objects/NoNumber.h"
#include "game/objects/DroppedBomb.h"

#include "game/kit/Kit.h"

// Settles a falling bomb's contact in the bomb's own scope, with other as the thing it struck.
VARIABLES(bomb_damage, my_damage, my_health);

namespace dropped {

void HandBombDamage()
{
    FILE_NAMES(other);
    if (shot::HoldsNoValue(bomb_damage)) return;
    if (shot::HoldsNoValue(other.my_damage)) other.my_damage = 0;
    other.my_damage += bomb_damage;
}

void Explode(int32_t explosion)
{
    instance_create(x, y, explosion);
    instance_destroy();
}

void DroneKill(int32_t explosion)
{
    FILE_NAMES(other);
    // The drone is not destroyed here: 0 meets the my_health <= 0 test that ground drones and
    // gunships make in their End Step.
    other.my_health = 0;
    Explode(explosion);
}

void BlockImpact(int32_t explosion)
{
    FILE_NAMES(other);
    if (object_get_name(other.object_index) == "obj_Water") return;
    if (instance_exists(id)) instance_create(x, y, explosion);
    instance_destroy();
}

} // namespace dropped
