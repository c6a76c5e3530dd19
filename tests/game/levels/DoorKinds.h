// The kinds of door the level checks know: every barrier the game's code opens when a puzzle is done (the
// retractable door family with its trap door and pistons, the piston door, the slide door, the shield
// barrier, the switched barrier, the barricades, the bomb hole, the drill wall), how each makes its body
// (the pieces its variables name) and how the checks open and shut it.
#pragma once
#include <cstdint>
#include <vector>

class CInstance;

namespace levels {

enum class Opening {
    Signal, // alarm 10 or 9 of the trigger network, as the door's own code answers it
    Break,  // the damage of the player's shots, all at once
    Remove  // the drill's hits: the wall is gone
};

struct DoorKind {
    int32_t object;
    Opening opening;
    std::vector<const char*> pieces; // variables naming the instances that make its body besides itself
    int32_t openAlarm = -1, shutAlarm = -1;
    const char* openRest = nullptr; // the animation it plays once open (null: open at once)
    const char* shutRest = nullptr;
};

// The kind of the instance's own object (not of a parent's), or null.
const DoorKind* DoorKindOf(const CInstance* door);

// The door and the instances that make its body.
std::vector<double> DoorPieces(const CInstance* door, const DoorKind& kind);

// Drives the door open (or shut) as the room's puzzle would: the signal its network sends, or for a
// barricade the damage that breaks it, or for a drill wall the drill's last hit. A barricade, a bomb hole
// and a drill wall cannot be shut again: they stay as they stand.
void DriveDoor(CInstance* door, const DoorKind& kind, bool open);

// Whether the door has come to rest open (or shut): its resting animation plays, or it is broken or gone.
bool DoorAtRest(double door, const DoorKind& kind, bool open);

} // namespace levels
