// The tasks a mission plan is made of, each one thing a player does with the ship: destroy a target with
// the guns, fly into a zone, land on a pad, carry cargo on the hook to where it goes, play a hacking board,
// wait for what the room's signals open. A task runs a frame at a time on the pilot and says when it is
// done; `Objectives` works through whatever the objective controller lists, each by its kind.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/game/missions/MissionPilot.h"

namespace pilot {

enum class Status { Running, Done };

class Task {
public:
    virtual ~Task() = default;
    virtual std::string Name() const = 0;
    virtual Status Run(Pilot& pilot) = 0;
};

using TaskPtr = std::unique_ptr<Task>;

// The objectives the objective controller lists now, in its order.
std::vector<double> ListedObjectives();
bool Listed(double objective);

// What a listed objective needs of the player.
enum class Need { Destroy, Touch, Land, Hack, Cargo, Deliver, Signalled, Unknown };
Need ObjectiveNeed(double objective);
const char* NeedLabel(Need need);

// The instance destroyed by the ship's guns (or, with `secondary`, its missiles or bombs as well).
TaskPtr Destroy(double id, bool secondary = false);
// Flown into until the zone is done with (off the objective list, or gone).
TaskPtr Touch(double zone);
// Set down on the pad's deck and held still until `done` holds (by default: off the objective list).
TaskPtr Land(double pad, std::function<bool()> done = {});
// The cargo lifted on the hook (the ship brought down over its hook point until the chain takes it) and
// carried to the drop-off, set down there until it is delivered; `drop` -4: the nearest landing base that
// takes it. With `spare`, while another cargo can be had instead (a dispenser open that puts one out for
// the drop-off), a cargo the hook has not taken after a while of trying, or while the ship took much damage
// over it, is given up where it lies (the task done, the cargo still there and not delivered).
TaskPtr Carry(double cargo, double drop = -4, bool spare = false);
// Flown to the point (a way round a wall, a trigger zone): done within `within` pixels of it.
TaskPtr FlyTo(Point to, double within = 40);
// Held where the ship is until the condition holds.
TaskPtr WaitUntil(std::string what, std::function<bool()> condition);
// Every objective the controller lists, each by its kind, until the list is empty.
TaskPtr Objectives();

} // namespace pilot
