// The Ceres mission rooms whose machines the room codes wire but the design does not place, on the game's own
// file: each such machine stands inside the frame (none left in its corner), and those that stand on the
// ground stand on a wall, their feet (this far under the origin) neither in the air nor sunk in it.
#include "tests/game/rooms/CeresRoomsFixture.h"

#include <map>
#include <string>
#include <utility>

namespace {

struct PlacedMachine {
    int32_t id;
    double feet; // below the origin; negative: it hangs or floats and only has to be inside the frame
};

struct PlacedRoom {
    int32_t room;
    double width, height;
    std::vector<PlacedMachine> machines;
};

// Where a machine is wrong, or "" where it stands as it should.
std::string Misplaced(const PlacedRoom& r, const PlacedMachine& m)
{
    using namespace kit;
    Value self(m.id);
    if (!instance_exists(self).Int()) return "missing";
    double px = Value(of(self)[x]).Real(), py = Value(of(self)[y]).Real();
    if (px < 64 || px > r.width - 64 || py < 64 || py > r.height - 64) return "outside the frame";
    if (m.feet < 0) return "";
    py += m.feet;
    bool under = collision_point(px, py + 4, obj_Blockout_LargeSquare, false, true) != noone;
    bool sunk = collision_point(px, py - 4, obj_Blockout_LargeSquare, false, true) != noone;
    return sunk ? "sunk" : under ? "" : "in the air";
}

} // namespace

class CeresPlacement : public CeresRooms {};

TEST_F(CeresPlacement, TheWiredMachinesStandInsideTheFrameAndOnTheGround)
{
    using namespace assets;
    // Feet: crates 15, power nodes and standing pistons 1, vaults and piston doors 64, guard posts 18, retractable
    // and slide doors 14, trap doors 27, the Centurion 1; -1 for logic and zones, which only have to be in the
    // room, for pistons hung from a roof and hatches over a shaft, and for the doors that stand across a way
    // (the level layout test, tests/game/levels, checks what they close and what stands on what).
    const std::vector<PlacedRoom> rooms = {
        {rm_Cer_6_a, 2688, 3072,
         {{108528, 18}, {108529, 18}, {108530, 1}, {108531, 1}, {108509, -1}, {108510, -1}, {108783, 15}, {108839, 15},
          {108625, -1}, {108626, -1}, {108798, -1}, {108799, -1}, {108800, -1}, {108801, -1}, {108825, -1},
          {108826, -1}, {108829, -1}, {108830, -1}, {108831, -1}, {108832, -1}}},
        {rm_Cer_11_a, 3968, 2560, {{114763, -1}, {114764, -1}, {114770, -1}, {114941, -1}, {114840, -1}, {114858, -1}}},
        {rm_Cer_12_a, 3840, 2560,
         {{109652, 1}, {109657, -1}, {109840, 64}, {109658, -1}, {109841, 64}, {109656, -1}, {109644, 1}, {109642, 14},
          {109651, -1}, {109647, 15}, {109861, 15}, {109669, -1}, {109668, -1}, {109848, -1}, {109667, -1},
          {109847, -1}, {109662, -1}, {109663, -1}, {109664, -1}, {109666, -1}, {109665, -1}}},
        {rm_Cer_12_b, 3840, 2560,
         {{109949, 64}, {109950, 64}, {109952, -1}, {109951, -1}, {109965, -1}, {109966, -1}, {109964, -1}, {109963, -1},
          {109954, -1}, {109934, -1}, {109971, 15}, {110210, 15}}},
        {rm_Cer_12_f, 3840, 2560,
         {{111533, -1}, {111532, -1}, {111558, -1}, {111556, 1}, {111593, 64}, {111546, -1}, {111594, 64}, {111530, -1},
          {111531, -1}, {111567, -1}, {111569, -1}, {111570, -1}, {111583, -1}, {111645, -1}, {111584, -1},
          {111585, -1}, {111646, -1}, {111587, -1}, {111574, -1}, {111575, -1}, {111573, -1}, {111578, -1},
          {111579, -1}, {111595, -1}, {111596, -1}, {111597, -1}, {111598, -1}, {111599, -1}}},
    };
    std::map<int32_t, std::vector<std::string>> wrong;
    CeresTour tour;
    for (const PlacedRoom& r : rooms) {
        CeresStop stop;
        stop.room = r.room;
        stop.step = [&wrong, &r](int frame) {
            if (frame < 2) return false;
            for (const PlacedMachine& m : r.machines) {
                std::string why = Misplaced(r, m);
                if (!why.empty()) wrong[r.room].push_back(std::to_string(m.id) + " " + why);
            }
            return true;
        };
        tour.stops.push_back(stop);
    }
    ASSERT_TRUE(Tour(tour)) << console.substr(0, 3000);
    for (const PlacedRoom& r : rooms) EXPECT_EQ(wrong[r.room], std::vector<std::string>()) << "room " << r.room;
}
