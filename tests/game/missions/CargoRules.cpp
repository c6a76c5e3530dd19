// The pilot's reading of the game's cargo rules.
#include "tests/game/missions/CargoRules.h"

#include "game/assets/AssetIndex.h"
#include "runner/instance/Instance.h"
#include "tests/game/missions/MissionTasks.h"

#include <algorithm>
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
    // A cog machine (a reactor's child) takes cogs; a reactor takes fuel that touches its body: the canister
    // let down onto its top, the middle where there is room over it (its top reaches 37 pixels either way).
    {assets::obj_Cog_Machine, assets::obj_Cog, 0, -60},
    {assets::obj_Objective_Reactor, assets::obj_Uranium, 1, -80, 28},
};

// Zones that take a cargo anywhere within their box: the marines' carrier is set down in its drop-off
// zone, brought back to its return zone or driven into its stop zone (each done when the carrier is
// anywhere in its box, carried or driving); explosives are let down into a bomb target.
const struct {
    int32_t zone, cargo;
} kZones[] = {
    {assets::obj_APC_Complete, assets::obj_Marine_APC},
    {assets::obj_APC_Drop_Off, assets::obj_Marine_APC},
    {assets::obj_APC_Return, assets::obj_Marine_APC},
    {assets::obj_Bomb_Target, assets::obj_Explosives},
};
} // namespace

bool RockBreaks(const CInstance* cargo)
{
    return InstanceOf(cargo, assets::obj_Heavy_Water) || InstanceOf(cargo, assets::obj_Hostage_New);
}

const Socket* SocketFor(const CInstance* zone)
{
    for (const Socket& socket : kSockets)
        if (InstanceOf(zone, socket.zone)) return &socket;
    // A power source without power takes the power unit that touches its body (and only then: powered or
    // dead it is something to shoot): the unit let down onto its top.
    static const Socket kUnpowered{assets::obj_Power, assets::obj_Power_Unit, 3, -10};
    if (InstanceOf(zone, assets::obj_Power) && Real(zone, "HAS_POWER", 1) < 0.5 && Real(zone, "IS_DEAD") < 0.5)
        return &kUnpowered;
    return nullptr;
}

int32_t CargoTakenBy(const CInstance* zone)
{
    if (const Socket* socket = SocketFor(zone)) return socket->cargo;
    for (const auto& taking : kZones)
        if (InstanceOf(zone, taking.zone)) return taking.cargo;
    return -1;
}

double DropOffFor(const CInstance* cargo)
{
    double best = -4, near = 1e300;
    for (double o : ListedObjectives())
        if (CInstance* zone = Find(o); zone && CargoTakenBy(zone) >= 0 && InstanceOf(cargo, CargoTakenBy(zone)))
            if (double d = Distance(At(zone), At(cargo)); d < near) near = d, best = o;
    if (best >= 0) return best;
    bool always = Real(cargo, "ALWAYS_DROP") > 0.5;
    for (CInstance* base : All(assets::obj_Base))
        if (always || Real(base, "CAN_DROP") > 0.5)
            if (double d = Distance(At(base), At(cargo)); d < near) near = d, best = base->id;
    return best;
}

bool Takes(const CInstance* zone, const CInstance* cargo)
{
    int32_t taken = CargoTakenBy(zone);
    return taken >= 0 && InstanceOf(cargo, taken) && Real(cargo, "DRAW_TIMER") < 0.5;
}

double CargoFor(const CInstance* zone, const std::vector<double>& passed)
{
    int32_t taken = CargoTakenBy(zone);
    double best = -4, near = 1e300;
    if (taken >= 0)
        for (CInstance* cargo : All(taken))
            if (Takes(zone, cargo) && std::find(passed.begin(), passed.end(), double(cargo->id)) == passed.end())
                if (double d = Distance(At(cargo), At(zone)); d < near) near = d, best = cargo->id;
    return best;
}

bool DispenserOpen(const CInstance* dispenser)
{
    return std::trunc(Real(dispenser, "AM_ON")) >= 1 && Real(dispenser, "HAS_URANIUM") < 0.5;
}

double DispenserFor(const CInstance* zone)
{
    int32_t taken = CargoTakenBy(zone);
    double best = -4, near = 1e300;
    if (taken >= 0)
        for (CInstance* d : All(assets::obj_Objective_Uranium_Dispenser))
            if (Real(d, "spawn_object", -1) == taken && DispenserOpen(d))
                if (double dist = Distance(At(d), At(zone)); dist < near) near = dist, best = d->id;
    return best;
}

} // namespace pilot
