// The checks of a mission room's layout, each listing every fault it finds with the instance's id, object
// and place: placement (nothing at the origin or outside the room, a spawn point), doors (each closes
// something off when shut and lets the ship through when open), standing (every machine that stands
// has something solid under its base), burial (nothing placed stands inside the rock) and reach (nothing
// placed is sealed off from the ship).
#pragma once
#include <string>
#include <vector>

#include "tests/game/levels/LevelLayout.h"

namespace levels {

enum class Check { Placement, Doors, Standing, Buried, Sealed };

const char* CheckName(Check check);

struct Fault {
    Check check = Check::Placement;
    double id = -4;
    std::string object;
    Point at;
    std::string what;
};

// "112812 obj_Piston_Door at (1664, 960): closes nothing off ...".
std::string Describe(const Fault& fault);

// `atOriginByDesign`: the ids whose place the design itself gives as (0, 0).
std::vector<Fault> CheckPlacement(const Layout& layout, const std::vector<double>& atOriginByDesign);

// Doors a room never has open while these doors matter, so checked shut with them: its last target shuts
// the way down behind the ship as it opens the way home, say (a loop the ship goes round once). The room's
// table says why.
// A shortcut (a door beside a way the ship already has) is checked with every other door held shut.
struct DoorsHeldShut {
    std::vector<double> doors;    // the doors checked so
    std::vector<double> heldShut; // the doors held shut meanwhile
    bool allOthers = false;       // every other door of the room held shut
};

// For each door: shut, with every other door open (but those held shut for it), something the ship reaches
// with it open (a thing placed in the room that is no rock and no relay, another door included) must be out
// of its reach; and open, what it closed off must be within reach of the ship at its turning size. A door
// that one signal moves with others (the two halves of a double door) may close it off only with them.
std::vector<Fault> CheckDoors(const Layout& layout, const std::vector<DoorsHeldShut>& held = {});

// Something solid (rock, or a body of another machine) within kStandGap pixels under each standing
// machine's base, along its own down, at its middle or at either side of its base.
constexpr double kStandGap = 8;
std::vector<Fault> CheckStanding(const Layout& layout);

// Nothing placed lies in the rock: a drawn thing's picture has its middle no deeper than kBuryDepth pixels
// in it, a zone some of its box in the open, a marker its place no deeper than kBuryDepth. A thing the
// design sets in a wall (`mountedByDesign`) must only not be sealed in it: some of its picture in the open.
// The rock is the walls' bodies alone (a machine's body, a door's, is no rock here). The relays, whose place
// nothing reads, and the activation zones, which measure the ship's distance from theirs, may lie in it.
constexpr double kBuryDepth = 12;
std::vector<Fault> CheckBuried(const Layout& layout, const std::vector<double>& mountedByDesign);

// Everything placed but what CheckBuried lets lie in the rock is within the ship's reach with every door
// open, as CheckDoors judges reach (past every body the ship meets but the thing's own, those its picture
// overlaps and the one it sits on): nothing is sealed off in a pocket of rock or behind machines.
std::vector<Fault> CheckSealed(const Layout& layout);

// Every check at once; `atOrigin` lists the ids whose place at (0, 0) the design gives, `mounted` those it
// sets in a wall.
std::vector<Fault> CheckLayout(const Layout& layout, const std::vector<double>& atOrigin, const std::vector<DoorsHeldShut>& held = {}, const std::vector<double>& mounted = {});

} // namespace levels
