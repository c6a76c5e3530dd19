// The solver's hands in a mission room: what each objective on the controller's list needs, read from the
// list and the objects' own variables, and the one thing that completes it as play would: damage left in
// the target's `my_damage` (where the player's shots leave theirs), the ship flown to a touch zone or a
// race gate, held still on a hacking pad, or a cargo hooked by the ship's own magnet and carried to where
// it is delivered. The ship is moved by its own speed, a few pixels a step, never set through a wall.
#pragma once
#include "tests/game/harness/GameHarness.h"

#include "game/kit/VariableSlots.h"
#include "runner/instance/RoomInstances.h"
#include "tests/game/missions/PilotWorld.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace mission_solver {

// A user variable of an instance by name (undefined where the instance or the name is missing).
inline kit::Value Var(double instance, const char* name)
{
    CInstance* inst = Instance_FindById(static_cast<int32_t>(instance));
    int32_t slot = kit::SlotOfName(name);
    if (!inst || slot < 0) return kit::Value();
    return kit::Value::Copy(inst->GetVariableRef(slot));
}

inline void SetVar(double instance, const char* name, const kit::Value& value)
{
    CInstance* inst = Instance_FindById(static_cast<int32_t>(instance));
    int32_t slot = kit::SlotOfName(name);
    if (inst && slot >= 0) Value_Assign(inst->GetVariableRef(slot), value.Raw());
}

// Whether the instance holds a value under the name (neither unset nor undefined).
inline bool Has(double instance, const char* name)
{
    CInstance* inst = Instance_FindById(static_cast<int32_t>(instance));
    int32_t slot = kit::SlotOfName(name);
    if (!inst || slot < 0) return false;
    const ScriptValue* held = inst->GetVariableRef(slot);
    return held && held->kind != VALUE_UNSET && held->kind != VALUE_UNDEFINED;
}

// The object's name; an instance that an activation zone has put to sleep (which instance_exists does not
// count) is named too, and said to be asleep.
inline std::string ObjectName(double instance)
{
    using namespace kit;
    CInstance* inst = Instance_FindById(static_cast<int32_t>(instance));
    if (!inst || inst->marked) return "(gone)";
    std::string name = Value(object_get_name(inst->object_index)).Text();
    return inst->deactivated ? name + " (asleep)" : name;
}

inline bool IsA(double instance, int32_t object)
{
    using namespace kit;
    if (!instance_exists(instance).Int()) return false;
    Value index = of(instance)[object_index];
    return index.Int() == object || object_is_ancestor(index, object).Int();
}

// What the objective needs, by what it is.
enum class Need { Damage, Touch, Gate, Hack, Land, DropZone, Cargo, Wait, Unknown };

inline const char* NeedName(Need n)
{
    switch (n) {
    case Need::Damage: return "damage";
    case Need::Touch: return "touch";
    case Need::Gate: return "gate";
    case Need::Hack: return "hack";
    case Need::Land: return "landing";
    case Need::Wait: return "signalled";
    case Need::DropZone: return "drop-off";
    case Need::Cargo: return "cargo";
    default: return "unknown";
    }
}

inline Need NeedOf(double objective)
{
    using namespace kit;
    if (IsA(objective, obj_Objective_Touch) || IsA(objective, obj_Objective_Silent)) return Need::Touch;
    if (IsA(objective, obj_Gate) || IsA(objective, obj_Gate_Small)) return Need::Gate;
    if (IsA(objective, obj_Hack_Base)) return Need::Hack;
    if (IsA(objective, obj_Check_Base) || IsA(objective, obj_Objective_Uranium_Dispenser) || IsA(objective, obj_Base))
        return Need::Land;
    for (int32_t zone : {obj_Object_Drop, obj_Objective_Reactor, obj_Power_Vault, obj_Chip_Store, obj_Bomb_Target,
                         obj_APC_Drop_Off, obj_APC_Return, obj_APC_Complete, obj_Powered_Drill})
        if (IsA(objective, zone)) return Need::DropZone;
    if (IsA(objective, obj_Carried_Parent)) return Need::Cargo;
    for (int32_t signalled : {obj_Objective_Monitor, obj_Obj_Hover, obj_Piston_Door, ocj_Objective_Computer,
                              obj_Objective_Miners_Databank, obj_Rock_Dropper})
        if (IsA(objective, signalled)) return Need::Wait;
    if (Has(objective, "my_damage") && Has(objective, "my_health")) return Need::Damage;
    return Need::Unknown;
}

// The ship's speed set towards the point, at most `fast` pixels a step; true once it is there.
inline bool FlyTo(double ship, double tx, double ty, double fast = 8)
{
    using namespace kit;
    double sx = Value(of(ship)[x]).Real(), sy = Value(of(ship)[y]).Real();
    double dx = tx - sx, dy = ty - sy, d = std::hypot(dx, dy);
    double v = std::min(fast, d * 0.5);
    WITH(ship)
    {
        phy_speed_x = d > 0 ? dx / d * v : 0;
        phy_speed_y = d > 0 ? dy / d * v : 0;
    }
    return d < 3;
}

// The cargo a drop-off takes.
inline int32_t CargoKindFor(double drop)
{
    using namespace kit;
    if (IsA(drop, obj_Cog_Machine)) return obj_Cog;
    if (IsA(drop, obj_Objective_Reactor)) return obj_Uranium;
    if (IsA(drop, obj_Power_Vault) || IsA(drop, obj_Power) || IsA(drop, obj_Powered_Drill)) return obj_Power_Unit;
    if (IsA(drop, obj_Chip_Store)) return obj_Memory_Collect;
    if (IsA(drop, obj_Bomb_Target)) return obj_Explosives;
    if (IsA(drop, obj_APC_Drop_Off) || IsA(drop, obj_APC_Return) || IsA(drop, obj_APC_Complete)) return obj_Marine_APC;
    return obj_Carried_Parent;
}

// The drop-offs a carried objective goes to, the first kind the room has: its own, then a landing base
// (where any cargo is set down), then a drop zone.
inline std::vector<int32_t> DropKindsFor(double cargo)
{
    using namespace kit;
    std::vector<int32_t> kinds;
    if (IsA(cargo, obj_Cog)) kinds = {obj_Cog_Machine};
    if (IsA(cargo, obj_Uranium)) kinds = {obj_Objective_Reactor};
    if (IsA(cargo, obj_Marine_APC)) kinds = {obj_APC_Drop_Off, obj_APC_Return, obj_APC_Complete};
    if (IsA(cargo, obj_Memory_Collect)) kinds = {obj_Chip_Store};
    if (IsA(cargo, obj_Explosives)) kinds = {obj_Bomb_Target};
    if (IsA(cargo, obj_Power_Unit)) kinds = {obj_Power_Vault, obj_Powered_Drill};
    kinds.push_back(obj_Base);
    kinds.push_back(obj_Object_Drop);
    return kinds;
}

// Where on a drop-off the cargo must come: a vault's socket above its origin, a base's deck, else the
// zone's middle.
inline std::pair<double, double> SocketOf(double drop)
{
    using namespace kit;
    double x0 = Value(of(drop)[x]).Real(), y0 = Value(of(drop)[y]).Real();
    if (IsA(drop, obj_Power_Vault)) return {x0, y0 - 24};
    if (IsA(drop, obj_Powered_Drill)) return {x0 - 45, y0 - 35};
    double cx = (Value(of(drop)[bbox_left]).Real() + Value(of(drop)[bbox_right]).Real()) / 2;
    if (IsA(drop, obj_Base)) return {cx, pilot::BodyBox(Instance_FindById(int32_t(drop))).top};
    return {cx, (Value(of(drop)[bbox_top]).Real() + Value(of(drop)[bbox_bottom]).Real()) / 2};
}

// The ship brought over the point from above, as a pilot sets down: with `roundBelow`, from under the
// point's level out to the side and up first (a pad on a body of its own); then level with a point 60
// pixels over it, then straight down, slowly. True once it is there.
inline bool FlyDownTo(double ship, double tx, double ty, bool roundBelow = false, double fast = 3)
{
    using namespace kit;
    double sx = Value(of(ship)[x]).Real(), sy = Value(of(ship)[y]).Real();
    if (std::fabs(sx - tx) <= 6) return FlyTo(ship, tx, ty, fast);
    // Under the deck: out to the side first, clear of what carries the deck, then up past its level.
    if (roundBelow && std::fabs(sx - tx) < 120 && sy > ty + 20) {
        FlyTo(ship, tx + (sx < tx ? -130 : 130), sy, 6);
        return false;
    }
    if (roundBelow && std::fabs(sx - tx) < 140 && sy > ty - 50) {
        FlyTo(ship, sx, ty - 60, 6);
        return false;
    }
    FlyTo(ship, tx, ty - 60, 6);
    return false;
}

// Where the ship's underside comes down on a pad: a dispenser's roof left of its origin, else the deck's top.
inline std::pair<double, double> DeckOf(double pad)
{
    using namespace kit;
    if (IsA(pad, obj_Objective_Uranium_Dispenser)) return {Value(of(pad)[x]).Real() - 16, Value(of(pad)[y]).Real() - 46};
    double cx = (Value(of(pad)[bbox_left]).Real() + Value(of(pad)[bbox_right]).Real()) / 2;
    return {cx, Value(of(pad)[bbox_top]).Real() - 1};
}

// A ship knocked over (more than 90 degrees off level, its underside no longer below it) turned back by its
// own spin, as its pilot rights it; true once it can come down on its underside.
inline bool Upright(double ship)
{
    using namespace kit;
    double tilt = 0;
    WITH(ship)
    {
        tilt = std::remainder(Value(phy_rotation).Real(), 360.0);
        if (std::fabs(tilt) > 90) phy_angular_velocity = std::clamp(-tilt * 4, -180.0, 180.0);
    }
    return std::fabs(tilt) <= 90;
}

// The ship brought down on the pad's deck and held there, still, as a pilot holds it on the pad. A ship
// knocked over is righted first, held where it is: lying on its side it would be pressed on against the deck
// short of the point its bounding box gives, bouncing there, never still and hurt at every bounce.
inline void LandOn(double ship, double pad)
{
    using namespace kit;
    if (!Upright(ship)) return (void)FlyTo(ship, Value(of(ship)[x]).Real(), Value(of(ship)[y]).Real(), 0);
    double below = pilot::BodyBox(Instance_FindById(int32_t(ship))).bottom - Value(of(ship)[y]).Real();
    auto [dx, dy] = DeckOf(pad);
    if (FlyDownTo(ship, dx, dy - below, IsA(pad, obj_Objective_Uranium_Dispenser))) WITH(ship)
        {
            phy_speed_x = 0;
            phy_speed_y = 0;
            phy_position_x = std::floor(dx) + 0.5;
            phy_position_y = std::floor(dy - below) + 0.5;
        }
}

// The objectives on the controller's list, in order.
inline std::vector<double> Objectives()
{
    using namespace kit;
    std::vector<double> out;
    Value list = of(obj_Objective_Controller)[objective_monitor_list];
    if (!ds_exists(list, ds_type_list).Int()) return out;
    for (int i = 0, n = ds_list_size(list).Int(); i < n; ++i) out.push_back(Value(ds_list_find_value(list, i)).Real());
    return out;
}

} // namespace mission_solver
