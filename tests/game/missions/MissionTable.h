// The missions a player reaches from the front end: each campaign map's regions with the room its mission
// starts in, and the debug campaign's test rooms, with what each is expected to give. A mission the map never
// offers names the reason in plain words.
#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "game/assets/AssetIndex.h"

enum class MissionCampaign { Ceres, Mars, CeresDebug };

enum class MissionExpect {
    Offered,    // its region can become reachable, so the map offers its mission pop-up
    Unreachable // the map never offers its mission pop-up (no region opens it, or it starts owned)
};

struct MissionRow {
    MissionRow() = default;
    MissionRow(std::string n, MissionCampaign c, int32_t r, int32_t first, MissionExpect e = MissionExpect::Offered,
               std::string why = "")
        : name(std::move(n)), campaign(c), region(r), firstRoom(first), expect(e), reason(std::move(why))
    {
    }
    std::string name;        // the first room's name, as the test is named
    MissionCampaign campaign = MissionCampaign::Ceres;
    int32_t region = -1;     // the map region whose pop-up launches it
    int32_t firstRoom = -1;
    MissionExpect expect = MissionExpect::Offered;
    std::string reason;      // for Unreachable
};

inline void PrintTo(const MissionRow& row, std::ostream* out) { *out << row.name; }

inline std::vector<MissionRow> MissionRows()
{
    using namespace assets;
    using C = MissionCampaign;
    using E = MissionExpect;
    const std::string noLink =
        "no region of the Mars map lists it: only the first five regions can become reachable from the start";
    const std::string owned = "the debug campaign owns its region from the start, so the map offers its exploit "
                              "pop-up, not its mission";
    return {
        {"rm_Mar_2_a", C::Ceres, obj_Reg_Cer_2, rm_Mar_2_a},
        {"rm_Cer_9_a", C::Ceres, obj_Reg_Cer_3, rm_Cer_9_a},
        {"rm_Cer_3_a", C::Ceres, obj_Reg_Cer_4, rm_Cer_3_a},
        {"rm_Cer_4_a", C::Ceres, obj_Reg_Cer_5, rm_Cer_4_a},
        {"rm_Cer_11_a", C::Ceres, obj_Reg_Cer_6, rm_Cer_11_a},
        {"rm_Cer_3_b", C::Ceres, obj_Reg_Cer_7, rm_Cer_3_b},
        {"rm_Cer_4_b", C::Ceres, obj_Reg_Cer_8, rm_Cer_4_b},
        {"rm_Cer_6_a", C::Ceres, obj_Reg_Cer_9, rm_Cer_6_a},
        {"rm_Cer_7_a", C::Ceres, obj_Reg_Cer_10, rm_Cer_7_a},
        {"rm_Cer_6_c", C::Ceres, obj_Reg_Cer_11, rm_Cer_6_c},
        {"rm_Cer_8_b", C::Ceres, obj_Reg_Cer_12, rm_Cer_8_b},
        {"rm_Cer_8_a", C::Ceres, obj_Reg_Cer_13, rm_Cer_8_a},
        {"rm_Cer_7_b", C::Ceres, obj_Reg_Cer_14, rm_Cer_7_b},
        {"rm_Cer_12_f", C::Ceres, obj_Reg_Cer_15, rm_Cer_12_f},
        {"rm_Cer_5_a", C::Ceres, obj_Reg_Cer_16, rm_Cer_5_a},
        {"rm_Cer_12_a", C::Ceres, obj_Reg_Cer_17, rm_Cer_12_a},
        {"rm_Cer_12_b", C::Ceres, obj_Reg_Cer_18, rm_Cer_12_b},
        {"rm_Cer_12_c", C::Ceres, obj_Reg_Cer_19, rm_Cer_12_c},
        {"rm_Cer_3_c", C::Ceres, obj_Reg_Cer_20, rm_Cer_3_c},
        {"rm_Cer_12_d", C::Ceres, obj_Reg_Cer_21, rm_Cer_12_d},
        {"rm_Cer_12_e", C::Ceres, obj_Reg_Cer_22, rm_Cer_12_e},
        {"rm_CPho_1", C::Mars, obj_Reg_Mar_1, rm_CPho_1},
        {"rm_CPho_2", C::Mars, obj_Reg_Mar_2, rm_CPho_2},
        {"rm_CPho_3", C::Mars, obj_Reg_Mar_3, rm_CPho_3},
        {"rm_CPho_4", C::Mars, obj_Reg_Mar_4, rm_CPho_4},
        {"rm_CPho_5", C::Mars, obj_Reg_Mar_5, rm_CPho_5},
        {"rm_CPho_6", C::Mars, obj_Reg_Mar_6, rm_CPho_6, E::Unreachable, noLink},
        {"rm_CMar_1", C::Mars, obj_Reg_Mar_7, rm_CMar_1, E::Unreachable, noLink},
        {"rm_CMar_2", C::Mars, obj_Reg_Mar_8, rm_CMar_2, E::Unreachable, noLink},
        {"rm_CMar_3", C::Mars, obj_Reg_Mar_9, rm_CMar_3, E::Unreachable, noLink},
        {"rm_CMar_4", C::Mars, obj_Reg_Mar_10, rm_CMar_4, E::Unreachable, noLink},
        {"rm_CMar_5", C::Mars, obj_Reg_Mar_11, rm_CMar_5, E::Unreachable, noLink},
        {"rm_CMar_6", C::Mars, obj_Reg_Mar_12, rm_CMar_6, E::Unreachable, noLink},
        {"rm_CMar_7", C::Mars, obj_Reg_Mar_13, rm_CMar_7, E::Unreachable, noLink},
        {"rm_CMar_8", C::Mars, obj_Reg_Mar_14, rm_CMar_8, E::Unreachable, noLink},
        {"rm_CMar_9", C::Mars, obj_Reg_Mar_15, rm_CMar_9, E::Unreachable, noLink},
        // The debug campaign (the campaign menu's hidden switch) gives the regions test rooms; it starts with
        // the first eighteen regions owned, whose pop-up is then the exploit or repair one, never the mission's.
        {"rm_Test_Short", C::CeresDebug, obj_Reg_Cer_18, rm_Test_Short},
        {"rm_Test_Combat", C::CeresDebug, obj_Reg_Cer_2, rm_Test_Combat, E::Unreachable, owned},
        {"rm_Track", C::CeresDebug, obj_Reg_Cer_3, rm_Track, E::Unreachable, owned},
        {"rm_Test_Ai", C::CeresDebug, obj_Reg_Cer_4, rm_Test_Ai, E::Unreachable, owned},
        {"rm_Test_Bed", C::CeresDebug, obj_Reg_Cer_5, rm_Test_Bed, E::Unreachable, owned},
    };
}
