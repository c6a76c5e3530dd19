// The pilot's reading of the game's cargo rules.
#include "tests/game/missions/CargoRules.h"

#include "game/assets/AssetIndex.h"
#include "runner/instance/Instance.h"
#include "tests/game/missions/MissionTasks.h"

#include <cmath>

namespace pilot {

Point HookPointOf(const CInstance* cargo)
{
    double id = IdOf(cargo);
    for (CInstance* point : All(assets::obj_HookPoint))
        if (Real(point, "parent_id") == id) return At(point);
    return {cargo->x, cargo->y - 21};
}

namespace {
const Socket kSockets[] = {
    {assets::obj_Chip_Store, assets::obj_Memory_Collect, 32, -48},
    {assets::obj_Power_Vault, assets::obj_Power_Unit, 0, -24},
    {assets::obj_Powered_Drill, assets::obj_Power_Unit, -45, -35},
};
} // namespace

const Socket* SocketFor(const CInstance* zone)
{
    for (const Socket& socket : kSockets)
        if (InstanceOf(zone, socket.zone)) return &socket;
    return nullptr;
}

double DropOffFor(const CInstance* cargo)
{
    double best = -4, near = 1e300;
    for (double o : ListedObjectives())
        if (CInstance* zone = Find(o); zone && SocketFor(zone) && InstanceOf(cargo, SocketFor(zone)->cargo))
            if (double d = Distance(At(zone), At(cargo)); d < near) near = d, best = o;
    if (best >= 0) return best;
    bool always = Real(cargo, "ALWAYS_DROP") > 0.5;
    for (CInstance* base : All(assets::obj_Base))
        if (always || Real(base, "CAN_DROP") > 0.5)
            if (double d = Distance(At(base), At(cargo)); d < near) near = d, best = base->id;
    return best;
}

double CargoFor(const CInstance* zone)
{
    const Socket* socket = SocketFor(zone);
    CInstance* cargo = socket ? Nearest(socket->cargo, At(zone)) : nullptr;
    return cargo ? cargo->id : -4;
}

bool DispenserOpen(const CInstance* dispenser)
{
    return std::trunc(Real(dispenser, "AM_ON")) >= 1 && Real(dispenser, "HAS_URANIUM") < 0.5;
}

double DispenserFor(const CInstance* zone)
{
    const Socket* socket = SocketFor(zone);
    double best = -4, near = 1e300;
    if (socket)
        for (CInstance* d : All(assets::obj_Objective_Uranium_Dispenser))
            if (Real(d, "spawn_object", -1) == socket->cargo && DispenserOpen(d))
                if (double dist = Distance(At(d), At(zone)); dist < near) near = dist, best = d->id;
    return best;
}

} // namespace pilot
