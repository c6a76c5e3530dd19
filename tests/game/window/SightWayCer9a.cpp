// The second mission, the deuterium mine: its walkthrough, from the room's map (docs/levels/rm_Cer_9_a.png).
#include "tests/game/window/SightWaySteps.h"

// Up off the home base and east along the high way, down the east side and west between the two rocks to
// the blue trip, which opens the piston door into the tunnel to the first target's cave; then down through
// the caves, each armoured target shot opening the hatch under it; the last one opens the door in the lower
// hall's ceiling (and moves the spawn beside the base down there): up through it, the shaft and the east
// side, back along the high way to the home base, and down onto it.
RoomWay Way_Cer9a()
{
    RoomWay way{"rm_Cer_9_a", {488, 481}, {}};
    way.steps = {
        Go("through the blue trip", {{488, 330}, {1200, 300}, {2150, 300}, {2150, 800}, {1730, 790}, {1610, 680}}, {1488, 684}),
        Wait("the piston door", {}, {1470, 684}, {1330, 645, 1358, 690}),
        Shoot("the first target", {{1250, 684}, {1000, 690}}, {850, 820}, {624, 896}),
        Wait("the double hatch under the first target", {}, {768, 1000}, {735, 1080, 800, 1096}),
        Shoot("the second target", {{768, 1040}, {768, 1160}}, {850, 1250}, {1152, 1152}),
        Wait("the hatch under the second target", {}, {944, 1320}, {905, 1432, 985, 1450}),
        Shoot("the third target", {{944, 1400}, {944, 1520}}, {860, 1600}, {640, 1664}),
        Wait("the double hatch under the third target", {}, {896, 1740}, {865, 1816, 930, 1832}),
        Shoot("the last target", {{896, 1790}, {896, 1900}, {1000, 2100}}, {1080, 2330}, {896, 2432}),
        // It switches the guns on: each one on the way home shot from where it fights the ship.
        ShootGun("the gun on the rock by the last target", {}, {1000, 2280}, {832, 2240}),
        ShootGun("the gun under the middle rock", {}, {1000, 2280}, {1088, 1984}),
        ShootGun("the gun on the middle rock's east face", {{1200, 2150}}, {1450, 2000}, {1344, 1856}),
        ShootGun("the gun under the door", {}, {1550, 1780}, {1728, 1856}),
        Wait("the door in the lower hall's ceiling", {{1715, 1800}}, {1715, 1760}, {1680, 1650, 1750, 1665}),
        ShootGun("the gun in the shaft", {{1715, 1700}, {1715, 1600}}, {1600, 1560}, {1728, 1344}),
        ShootGun("the gun over the shaft", {{1570, 1450}, {1570, 1150}}, {1575, 1030}, {1600, 832}),
        ShootGun("the gun on the east rock", {{1580, 930}}, {1700, 860}, {1856, 704}),
        // Up the east side short of the high way's roof: the climb's speed carries the ship on up.
        Land("home to the base", {{2150, 800}, {2150, 380}, {1900, 330}, {1200, 330}, {488, 330}}, {488, 420}, {488, 481}),
    };
    // The last target moves the spawn beside the lower hall's base: a new ship takes the way home from
    // its first gun.
    way.respawnFrom = 9;
    way.respawn = {628, 2145};
    return way;
}
