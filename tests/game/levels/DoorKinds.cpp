// The door kinds' table: each kind's body pieces, the signals that open and shut it (or the break that opens
// it), and the animations it rests in.
#include "tests/game/levels/DoorKinds.h"

#include "game/assets/AssetIndex.h"
#include "runner/instance/Instance.h"
#include "tests/game/harness/TestVariables.h"
#include "tests/game/missions/PilotWorld.h"

#include <cmath>
#include <string>

namespace levels {

namespace {

using namespace assets;

// The retractable family's panel (a trap door's and the pistons' own piece in its place) opens on the on
// signal and rests in "idle_open"; the shield drops on the off signal and its piece leaves the world at once.
const DoorKind kDoorKinds[] = {
    {obj_Retractable_Door_Left, Opening::Signal, {"col_Door"}, 10, 9, "idle_open", "idle_close"},
    {obj_Retractable_Door, Opening::Signal, {"col_Door"}, 10, 9, "idle_open", "idle_close"},
    {obj_Trap_Door, Opening::Signal, {"col_Door"}, 10, 9, "idle_open", "idle_close"},
    {obj_Piston, Opening::Signal, {"col_Door"}, 10, 9, "idle_open", "idle_close"},
    {obj_Piston_Tall_Thin, Opening::Signal, {"col_Door"}, 10, 9, "idle_open", "idle_close"},
    {obj_Piston_Door, Opening::Signal, {"col_Bottom_L", "col_Top_L", "col_Bottom_R", "col_Top_R"}, 10, 9, "idle_open",
     "idle_close"},
    {obj_Slide_Door, Opening::Signal, {"col_Door", "col_Motor_L", "col_Motor_R"}, 10, 9, "idle_right", "idle_left"},
    {obj_Shield_Barrier, Opening::Signal, {"col_Shield"}, 9, 10, nullptr, nullptr},
    {obj_Barrier, Opening::Signal, {"col_Bottom", "col_Top"}, 10, 9, "off", "on"},
    {obj_Bomb_Hole, Opening::Signal, {}, 10, -1, nullptr, nullptr},
    {obj_Baracade, Opening::Break, {}},
    {obj_Barricade_2, Opening::Break, {"hit_point", "lbase", "rbase"}},
    {obj_Barricade_diag, Opening::Break, {"hit_point", "lbase", "rbase"}},
    {obj_Barricade_Part, Opening::Break, {"hit_point", "rbase"}},
    {obj_Drill_Wall, Opening::Remove, {}},
};

std::string AnimationOf(double id)
{
    using namespace kit;
    std::string name;
    Value door(id);
    WITH(door) { name = skeleton_animation_get().String(); }
    return name;
}

// A placed drill wall makes the other three segments of its block beside it at the room's start.
std::vector<double> DrillWallSegments(const CInstance* wall)
{
    std::vector<double> out;
    for (CInstance* other : pilot::All(obj_Drill_Wall)) {
        if (other == wall || pilot::Real(other, "FIRST") > 0.5) continue;
        if (std::fabs(other->y - wall->y) < 1 && other->x > wall->x + 16 && other->x < wall->x + 112) out.push_back(other->id);
    }
    return out;
}

} // namespace

const DoorKind* DoorKindOf(const CInstance* door)
{
    for (const DoorKind& kind : kDoorKinds)
        if (door && door->object_index == kind.object) return &kind;
    return nullptr;
}

std::vector<double> DoorPieces(const CInstance* door, const DoorKind& kind)
{
    std::vector<double> pieces = {double(door->id)};
    for (const char* name : kind.pieces) {
        double piece = pilot::Real(door, name, -4);
        if (piece >= 0) pieces.push_back(piece);
    }
    if (kind.object == obj_Drill_Wall)
        for (double segment : DrillWallSegments(door)) pieces.push_back(segment);
    return pieces;
}

void DriveDoor(CInstance* door, const DoorKind& kind, bool open)
{
    using namespace kit;
    Value self(door->id);
    switch (kind.opening) {
    case Opening::Signal:
        if (int32_t alarm = open ? kind.openAlarm : kind.shutAlarm; alarm >= 0) SignalAlarm(self, alarm, 1);
        break;
    case Opening::Break:
        if (!open) break;
        if (kind.object == obj_Baracade) of(self)[my_damage] = 100;
        else of(self)[child_damage] = 100;
        break;
    case Opening::Remove:
        if (!open) break;
        for (double piece : DoorPieces(door, kind)) {
            Value segment(piece);
            WITH(segment) { instance_destroy(); }
        }
        break;
    }
}

bool DoorAtRest(double door, const DoorKind& kind, bool open)
{
    CInstance* instance = pilot::FindAsleep(door);
    switch (kind.opening) {
    case Opening::Signal: {
        const char* rest = open ? kind.openRest : kind.shutRest;
        return !instance || !rest || AnimationOf(door) == rest;
    }
    case Opening::Break:
        if (!open || !instance) return true;
        return kind.object != obj_Baracade && pilot::Real(instance, "IS_DEAD") > 0.5;
    case Opening::Remove: return true;
    }
    return true;
}

} // namespace levels
