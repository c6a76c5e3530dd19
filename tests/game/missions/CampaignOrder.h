// The campaigns' missions in the order a player takes them from a new campaign: each one's map region (the
// region its win makes the player's, whose neighbours it opens) and first room. Where the rewards leave too
// few resource points for the next region, a defence row exploits the owned regions (DefenceRoad.h). A
// mission the pilot does not win yet is marked pending: the campaign is played in order up to the first of
// them, and a pending mission is flown only in development runs (CampaignSession.h).
#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "game/assets/AssetIndex.h"
#include "tests/game/missions/FrontEndRoad.h"

namespace pilot {

struct CampaignMission {
    std::string name; // the first room's name
    Campaign campaign = Campaign::Ceres;
    int32_t region = -1; // the map region's object
    int32_t firstRoom = -1;
    bool pending = false; // not won by the pilot yet
    bool defence = false; // a defence of the Zuvaz: owned regions exploited until the attack comes, then the
                          // defence mission the defend screen picks (DefenceRoad.h), or, where the campaign
                          // has won that one already, the pick given up and the next attack's taken; no region
                          // of its own. Each such row wins a defence the rows before it did not.
    int32_t primary = -1; // the primary weapon fitted on the hangar's loadout computer before the mission (the
                          // game's weapon number), or -1: the ship's own
};

inline void PrintTo(const CampaignMission& mission, std::ostream* out) { *out << mission.name; }

inline std::vector<CampaignMission> CampaignInOrder()
{
    using namespace assets;
    const Campaign C = Campaign::Ceres, M = Campaign::Mars;
    const int32_t kMachineGun = 0, kPulseLaser = 2; // primary weapons on the Mars campaign's loadout from its start
    // Region 2 is reachable at the start; each win makes reachable the regions that region lists (its
    // placed-instance code in game/rooms/rm_Camp_Ceres.cpp), and each row's region is reachable by the rows above.
    return {
        {"rm_Mar_2_a", C, obj_Reg_Cer_2, rm_Mar_2_a},
        {"rm_Cer_9_a", C, obj_Reg_Cer_3, rm_Cer_9_a},
        {"rm_Cer_3_a", C, obj_Reg_Cer_4, rm_Cer_3_a},
        {"rm_Cer_4_a", C, obj_Reg_Cer_5, rm_Cer_4_a},
        {"rm_Cer_8_b", C, obj_Reg_Cer_12, rm_Cer_8_b},
        {"rm_Cer_8_a", C, obj_Reg_Cer_13, rm_Cer_8_a},
        {"rm_Cer_6_c", C, obj_Reg_Cer_11, rm_Cer_6_c},
        // The rewards so far leave too few points for the regions ahead: the owned regions are exploited
        // for theirs, which brings an attack on the Zuvaz and its defence.
        {"defence_1", C, -1, -1, false, true},
        {"rm_Cer_6_a", C, obj_Reg_Cer_9, rm_Cer_6_a},
        {"rm_Cer_11_a", C, obj_Reg_Cer_6, rm_Cer_11_a},
        {"rm_Cer_7_a", C, obj_Reg_Cer_10, rm_Cer_7_a},
        {"rm_Cer_3_b", C, obj_Reg_Cer_7, rm_Cer_3_b},
        {"rm_Cer_4_b", C, obj_Reg_Cer_8, rm_Cer_4_b},
        {"rm_Cer_12_e", C, obj_Reg_Cer_22, rm_Cer_12_e},
        {"rm_Cer_12_d", C, obj_Reg_Cer_21, rm_Cer_12_d},
        // The points run short again here (rm_Cer_12_d leaves fewer than rm_Cer_3_c costs): another defence.
        {"defence_2", C, -1, -1, false, true},
        {"rm_Cer_3_c", C, obj_Reg_Cer_20, rm_Cer_3_c},
        {"rm_Cer_12_c", C, obj_Reg_Cer_19, rm_Cer_12_c},
        {"rm_Cer_12_b", C, obj_Reg_Cer_18, rm_Cer_12_b},
        {"rm_Cer_12_f", C, obj_Reg_Cer_15, rm_Cer_12_f},
        {"rm_Cer_5_a", C, obj_Reg_Cer_16, rm_Cer_5_a},
        // And again before rm_Cer_7_b (rm_Cer_5_a leaves fewer than it costs).
        {"defence_3", C, -1, -1, false, true},
        {"rm_Cer_7_b", C, obj_Reg_Cer_14, rm_Cer_7_b},
        // The final defence, which the defend screen offers only once the Zuvaz is down to its last health
        // point: the owned regions exploited until each attack comes, each other defence picked abandoned from
        // the pause screen (five lost in all, with those the rows above gave up), then the final one flown.
        {"rm_Cer_10_a", C, -1, rm_Cer_10_a, false, true},
        {"rm_Cer_12_a", C, obj_Reg_Cer_17, rm_Cer_12_a},
        // The Mars campaign, open once the Ceres campaign is won (its victory pop-up), begun from the title in
        // the first slot: region 1 is reachable at the start; 1 opens 2 and 5, 2 opens 3, 3 and 5 open 4.
        {"rm_CPho_1", M, obj_Reg_Mar_1, rm_CPho_1},
        {"rm_CPho_2", M, obj_Reg_Mar_2, rm_CPho_2},
        {"rm_CPho_3", M, obj_Reg_Mar_3, rm_CPho_3},
        // The rockfall demolition is flown with the pulse laser: the pods round the explosives dispenser wear a
        // ship with the machine gun down over its three trips there.
        {"rm_CPho_4", M, obj_Reg_Mar_4, rm_CPho_4, false, false, kPulseLaser},
        // The machine gun fitted again: with the pulse laser the pilot does not bring down the comms brains.
        {"rm_CPho_5", M, obj_Reg_Mar_5, rm_CPho_5, false, false, kMachineGun},
    };
}

// The missions the pilot wins in order: the rows up to the first pending one.
inline std::vector<CampaignMission> WonInOrder()
{
    std::vector<CampaignMission> won;
    for (const CampaignMission& mission : CampaignInOrder()) {
        if (mission.pending) break;
        won.push_back(mission);
    }
    return won;
}

} // namespace pilot
