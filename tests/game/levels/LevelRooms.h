// The 31 mission rooms the front end offers (each offered mission's rooms), and their visits on the game's
// own file (from the title room, as the room tests enter the mission rooms).
#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "game/assets/AssetIndex.h"
#include "tests/game/levels/LevelLayout.h"
#include "tests/game/rooms/CeresRoomsFixture.h"

namespace levels {

struct LevelRoom {
    std::string name;
    int32_t index = -1;
};

inline void PrintTo(const LevelRoom& room, std::ostream* out) { *out << room.name; }

inline std::vector<LevelRoom> LevelRooms()
{
    using namespace assets;
    return {
        {"rm_Mar_2_a", rm_Mar_2_a},   {"rm_Mar_2_b", rm_Mar_2_b},   {"rm_Cer_9_a", rm_Cer_9_a},
        {"rm_Cer_3_a", rm_Cer_3_a},   {"rm_Cer_4_a", rm_Cer_4_a},   {"rm_Cer_8_b", rm_Cer_8_b},
        {"rm_Cer_8_a", rm_Cer_8_a},   {"rm_Cer_6_c", rm_Cer_6_c},   {"rm_Cer_5_d", rm_Cer_5_d},
        {"rm_Cer_6_a", rm_Cer_6_a},   {"rm_Cer_11_a", rm_Cer_11_a}, {"rm_Cer_7_a", rm_Cer_7_a},
        {"rm_Cer_3_b", rm_Cer_3_b},   {"rm_Cer_4_b", rm_Cer_4_b},   {"rm_Cer_12_e", rm_Cer_12_e},
        {"rm_Cer_12_d", rm_Cer_12_d}, {"rm_Cer_11_b", rm_Cer_11_b}, {"rm_Cer_3_c", rm_Cer_3_c},
        {"rm_Cer_12_c", rm_Cer_12_c}, {"rm_Cer_12_b", rm_Cer_12_b}, {"rm_Cer_12_f", rm_Cer_12_f},
        {"rm_Cer_5_a", rm_Cer_5_a},   {"rm_Cer_12_g", rm_Cer_12_g}, {"rm_Cer_7_b", rm_Cer_7_b},
        {"rm_Cer_10_a", rm_Cer_10_a}, {"rm_Cer_12_a", rm_Cer_12_a}, {"rm_CPho_1", rm_CPho_1},
        {"rm_CPho_2", rm_CPho_2},     {"rm_CPho_3", rm_CPho_3},     {"rm_CPho_4", rm_CPho_4},
        {"rm_CPho_5", rm_CPho_5},
    };
}

// The game's file run from its start into the rooms, each read by a visit of its own (drawn, so that the
// skeleton machines pose their pieces); a room's visit that could not finish says why in its problems.
class LevelRoomsFixture : public CeresRooms {
protected:
    std::vector<Layout> VisitRooms(const std::vector<LevelRoom>& rooms);
};

} // namespace levels
