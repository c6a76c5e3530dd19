// The first mission's second room, the maze of doors: its walkthrough, from the room's map
// (docs/levels/rm_Mar_2_b.png).
#include "tests/game/window/SightWaySteps.h"

// The maze: the moving target in the shaft beside the start hall, the blue trip at the shaft's top that opens
// the door at its foot (the red trip under it would shut it again: the way down is through the hall), the
// socket behind that door for the hatch up to the upper hall, its two targets, the blue trip in the top
// passage for the hatch down to the east chamber, that chamber's socket for the pocket beside it and the
// pocket's target; then back west and down past the barricade to the west chamber, whose socket keeps the
// door to the first vault open, and a cell carried into each vault in turn: the first vault opens the hall
// over it and the way down to the lower hall, the second the hatch up to the hall over it (where the third
// cell lies), the last the ways to the bottom hall and up to the far base's hall.
RoomWay Way_Mar2b()
{
    RoomWay way{"rm_Mar_2_b", {462, 866}, {}};
    way.steps = {
        // From the shaft's mouth at the hall's top, where the whole shaft is in sight (from the hall the
        // ledge beside the shaft hides its lower half).
        ShootMoving("the moving target in the shaft by the start hall", {{860, 560}}, {955, 560}, {945, 300, 975, 870}),
        Go("through the blue trip at the shaft's top", {}, {930, 628}),
        // Down the hall, not the shaft: the red trip across the shaft would shut the door again.
        Wait("the door at the shaft's foot", {{800, 720}}, {880, 930}, {952, 915, 968, 990}),
        ShootClear("the socket behind the door", {{990, 920}}, {1120, 940}, {957, 1023}, {1024, 822, 1074, 842}),
        Go("up through the hatch", {{1100, 842}, {1080, 790}, {1150, 620}}, {1250, 600}),
        Shoot("the upper hall's first target", {}, {1250, 600}, {1400, 560}),
        Shoot("the upper hall's second target", {{1460, 626}}, {1720, 580}, {1900, 600}),
        Go("through the blue trip in the top passage", {{2320, 462}}, {2364, 486}),
        Wait("the hatch in the top passage", {{2430, 446}}, {2565, 455}, {2530, 500, 2610, 514}),
        ShootClear("the east chamber's socket", {{2570, 470}, {2570, 560}}, {2650, 630}, {2538, 639}, {2362, 610, 2378, 650}),
        Shoot("the pocket's target", {{2530, 590}, {2470, 646}}, {2440, 640}, {2290, 620}),
        ShootClear("the barricade",
                   {{2490, 630}, {2570, 560}, {2570, 470}, {2500, 454}, {2254, 458}, {2094, 534}, {1802, 554}, {1100, 680}, {1090, 830}, {1210, 930}},
                   {1216, 930}, {1216, 1056}, {1170, 1042, 1260, 1068}),
        ShootBarGone("the west chamber's socket", {{1218, 1110}}, {1300, 1420}, {1200, 1536}),
        HookLoose("the first cell", {}, {1440, 1520}),
        // Up the shaft to just under the shelf before crossing the column's top (a cell hanging lower
        // catches on the column's corner and is knocked off the hook), then over the vault's top: the cell
        // swings in.
        Carry("the cell into the first vault", {{1426, 1174}, {1426, 1120}, {1540, 1110}}, {1632, 1060}, {1632, 1128},
              {1610, 1018, 1700, 1036}),
        Go("up through the first vault's hatch", {{1666, 1006}}, {1650, 960}),
        Shoot("the first vault's hall's first target", {}, {1760, 950}, {1700, 900}),
        Shoot("the first vault's hall's second target", {}, {1760, 950}, {1840, 900}),
        HookLoose("the second cell", {{1690, 974}, {1674, 1114}, {1806, 1382}}, {2000, 1455}),
        Carry("the cell into the second vault", {}, {2112, 1330}, {2112, 1384}, {2230, 1272, 2300, 1288}),
        Go("up through the second vault's hatch", {{2254, 1314}}, {2260, 950}),
        Shoot("the second vault's hall's first target", {}, {2160, 930}, {2060, 900}),
        Shoot("the second vault's hall's second target", {}, {2160, 930}, {2260, 900}),
        HookLoose("the third cell", {}, {2150, 983}),
        Carry("the cell into the last vault", {{2254, 1018}, {2250, 1322}, {2178, 1366}, {1662, 1474}, {1694, 1618}, {2222, 1622}},
              {2240, 1590}, {2240, 1640}, {1950, 1792, 2030, 1808}),
        // Out of the pocket over the vault first (a ledge stands east of it), over the vault's top, not
        // behind it.
        Shoot("the lower hall's target", {{2240, 1585}, {2330, 1600}}, {2500, 1640}, {2640, 1640}),
        Go("down into the bottom hall", {{2006, 1698}}, {2000, 1900}),
        Shoot("the bottom hall's first target", {}, {2100, 1960}, {1990, 2000}),
        Shoot("the bottom hall's second target", {}, {2100, 1960}, {2250, 2060}),
        Go("up to the far base's hall", {{2002, 1802}, {2038, 1666}, {2495, 1620}, {2495, 1540}, {2495, 1440}, {2490, 1300}}, {2518, 970}),
        Shoot("the far base's target", {}, {2600, 900}, {2800, 900}),
        ShootMoving("the moving target by the far base", {}, {2520, 850}, {2345, 690, 2395, 1000}),
    };
    return way;
}
