// The doors' pieces read where the open animations leave them.
#include "tests/game/missions/DoorState.h"

#include "game/assets/AssetIndex.h"
#include "tests/game/missions/PilotWorld.h"

namespace pilot {

namespace {

// How far a piece stands from its door once the door is open: the piston door's inner leaves 27 pixels
// from its middle shut and 91 open; the retractable family's panel at the door shut and 132 along it open.
constexpr double kPistonLeafOpen = 85, kPanelOpen = 125;

bool PieceAway(const CInstance* door, const char* piece, double least)
{
    CInstance* body = Find(Real(door, piece, -4));
    return body && Distance(At(body), At(door)) >= least;
}

} // namespace

bool DoorOpen(double id)
{
    CInstance* door = Find(id);
    if (!door) return false;
    if (InstanceOf(door, assets::obj_Barricade_2)) return Real(door, "IS_DEAD") > 0.5;
    if (InstanceOf(door, assets::obj_Shield_Barrier))
        return Real(door, "STATE", 1) < 0.5 && !Find(Real(door, "col_Shield", -4));
    if (Real(door, "STATE") < 0.5) return false;
    if (InstanceOf(door, assets::obj_Piston_Door))
        return PieceAway(door, "col_Top_R", kPistonLeafOpen) && PieceAway(door, "col_Bottom_R", kPistonLeafOpen);
    if (InstanceOf(door, assets::obj_Retractable_Door_Left)) return PieceAway(door, "col_Door", kPanelOpen);
    return false;
}

} // namespace pilot
