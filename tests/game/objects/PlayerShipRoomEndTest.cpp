// What the ship, its turrets and its pod free when their room ends: a room change removes them without
// their Destroy, so their sound emitters and the ship's bone map go in their Room End.
#include "tests/game/objects/OwnedHandleCheck.h"
#include "tests/game/objects/PlayerShipFixture.h"

using namespace kit;
using owned_check::Kind;

// The ship with each turret (a gun, the shotgun child, the beam laser, the cannon, the two arc turrets) and
// each of four pods; in the next room none of their handles is left.
TEST_F(PlayerShipTest, TheShipItsTurretsAndItsPodFreeWhatTheyOwnWhenTheirRoomEnds)
{
    const std::vector<owned_check::Owned> ship{{Kind::Sound, s_emit}, {Kind::Map, bone_map}};
    const std::vector<owned_check::Owned> sound{{Kind::Sound, s_emit}};
    const struct {
        int turret, pod;
    } cases[] = {
        {0, 0}, {1, 1}, {3, 2}, {4, 3}, {5, 0}, {6, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "turret " << c.turret << " pod " << c.pod);
        harness::The() = harness::State{};
        console.clear();
        int creates = 0, made = -1, after = -1;
        size_t owned = 0;
        std::vector<owned_check::Held> held;
        OnCreate([&] {
            if (++creates == 1) {
                Value made_ship = MakeShip(0, c.turret, c.pod);
                held = owned_check::HeldBy(made_ship, ship);
                for (Value i = 0; i < array_length_1d(of(made_ship)[turret_list]); i += 1) {
                    std::vector<owned_check::Held> more =
                        owned_check::HeldBy(of(made_ship)[turret_list][i], sound);
                    held.insert(held.end(), more.begin(), more.end());
                }
                std::vector<owned_check::Held> pod = owned_check::HeldBy(of(made_ship)[missile_pod], sound);
                held.insert(held.end(), pod.begin(), pod.end());
                owned = held.size();
                made = owned_check::Live(held);
            } else if (creates == 2) {
                after = owned_check::Live(held);
            }
        });
        OnStep([&] {
            if (creates == 1) room_restart();
        });
        EXPECT_EQ(RunCatalogue(3), 0) << console;
        EXPECT_EQ(creates, 2);
        EXPECT_GT(owned, ship.size() + 1);
        EXPECT_EQ(made, int(owned));
        EXPECT_EQ(after, 0);
        EXPECT_EQ(console.find("ERROR"), std::string::npos) << console;
    }
}
