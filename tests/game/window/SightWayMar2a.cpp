// The first mission's first room, the weapon range: its walkthrough, from the room's map
// (docs/levels/rm_Mar_2_a.png).
#include "tests/game/window/SightWaySteps.h"

// The weapon range: three targets, the barricade, two more, the laser trip under the pillar that opens the
// piston door over the next shaft, four targets in the third hall, a cell from the dispenser into the first
// vault (its door opens), the shield's power node, a second cell past the dropped shield into the last vault
// (the hatch above opens), the far range's two targets and its touch zone.
RoomWay Way_Mar2a()
{
    RoomWay way{"rm_Mar_2_a", {640, 1247}, {}};
    way.steps = {
        Shoot("the first target", {{640, 1100}}, {850, 950}, {765, 685}),
        Shoot("the second target", {}, {850, 950}, {876, 702}),
        Shoot("the third target", {}, {850, 950}, {968, 741}),
        ShootClear("the barricade", {}, {1000, 960}, {1176, 960}, {1168, 905, 1184, 1015}),
        // Into the passage at its own height first: from above, the ship hangs on its top corner.
        Shoot("the fourth target", {{1100, 960}, {1250, 960}}, {1380, 1020}, {1440, 864}),
        Shoot("the fifth target", {}, {1380, 1020}, {1568, 864}),
        Go("through the laser trip", {{1400, 1216}}, {1664, 1216}),
        Wait("the piston door", {}, {1664, 1120}, {1600, 950, 1650, 970}),
        Go("up past the piston door", {{1664, 1000}, {1664, 840}}, {1900, 760}),
        Shoot("the third hall's first target", {}, {2080, 1000}, {1952, 832}),
        Shoot("the third hall's second target", {}, {2080, 1000}, {2048, 768}),
        Shoot("the third hall's third target", {}, {2080, 1000}, {2176, 768}),
        Shoot("the third hall's fourth target", {}, {2080, 1000}, {2272, 832}),
        Hook("a cell from the dispenser", {{2100, 1200}}, {2122, 1357}, {2190, 1347}),
        Carry("the cell into the first vault", {{2160, 1150}, {2200, 880}}, {2304, 880}, {2304, 1000}, {2440, 905, 2455, 1000}),
        ShootClear("the shield's power node", {{2380, 950}, {2550, 950}, {2750, 960}}, {2900, 1000}, {3022, 1135},
                   {2730, 1060, 2790, 1072}),
        // Back over the first vault, high: a straight way down from the passage meets it.
        Hook("a second cell", {{2750, 950}, {2550, 950}, {2400, 930}, {2230, 880}, {2200, 1150}}, {2122, 1357}, {2190, 1347}),
        // The floor passage's east end in short legs (a way back along it starts there): a ship that sets off
        // hard sideways climbs, and from the shaft's foot it climbs into the corner over the passage's mouth
        // and is held against the rock's face there.
        Carry("the cell into the last vault",
              {{2160, 1150}, {2200, 880}, {2400, 930}, {2550, 940}, {2745, 960}, {2745, 1150}, {2745, 1265}, {3000, 1265},
               {3100, 1265}, {3180, 1265}, {3260, 1265}, {3340, 1265}, {3420, 1265}, {3420, 900}},
              {3264, 880}, {3264, 1000}, {2720, 856, 2820, 872}),
        // Back down beside the last vault and along the floor passage, low, in short legs past its mouth; up the
        // hatch's shaft, then over the silver crate's stand (its pedestal stands where the far range begins).
        Go("up through the hatch",
           {{3420, 900}, {3420, 1290}, {3340, 1295}, {3260, 1295}, {3180, 1290}, {3100, 1285}, {2745, 1265}, {2745, 1150}, {2768, 960},
            {2768, 780}, {2768, 640}},
           {2990, 540}),
        Shoot("the far range's first target", {}, {3300, 650}, {3328, 480}),
        Shoot("the far range's second target", {}, {3500, 650}, {3584, 560}),
        Go("the touch zone", {}, {3776, 672}),
    };
    return way;
}
