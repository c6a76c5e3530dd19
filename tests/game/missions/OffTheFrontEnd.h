// The mission rooms a player cannot reach from the title, each with the reason the game gives: a campaign
// map that never offers the region, a room no region launches, or a trial or tutorial entered only from
// the hub, which nothing on the title's road enters. MissionsOffTheMap checks the campaigns' reasons
// against the maps as the title reaches them.
#pragma once
#include <string>
#include <vector>

struct OffTheFrontEnd {
    std::string room;
    std::string why;
};

inline std::vector<OffTheFrontEnd> MissionsOffTheFrontEnd()
{
    const std::string unlisted = "its region on the Mars map is listed by no region reachable from the starting one "
                                 "(only the Mars regions 1 to 5 ever become reachable)";
    const std::string noRegion = "no region of either campaign map has it as its mission";
    const std::string owned = "the debug campaign owns its region from the start, so the map offers its exploit "
                              "pop-up, not its mission";
    const std::string hub = "a trial or tutorial room, entered only from the hub (its level select and briefings) "
                            "or by nothing at all; the title's menus lead only to the campaigns, options and "
                            "credits, and the consoles that enter the hub are placed in no room";
    std::vector<OffTheFrontEnd> rooms = {
        {"rm_CPho_6", unlisted}, {"rm_CMar_1", unlisted}, {"rm_CMar_2", unlisted},
        {"rm_CMar_3", unlisted}, {"rm_CMar_4", unlisted}, {"rm_CMar_5", unlisted},
        {"rm_CMar_6", unlisted}, {"rm_CMar_7", unlisted}, {"rm_CMar_8", unlisted},
        {"rm_CMar_9", unlisted},
        {"rm_CPho_7", noRegion}, {"rm_CPho_8", noRegion}, {"rm_CMar_10", noRegion},
        {"rm_CMar_11", noRegion}, {"rm_CMar_12", noRegion},
        {"rm_Test_Combat", owned}, {"rm_Track", owned},
        {"rm_Test_Ai", owned}, {"rm_Test_Bed", owned},
        {"rm_Test_Empty", noRegion},
    };
    for (const char* trial :
         {"rm_Ast_1_a", "rm_Ast_1_b", "rm_Ast_1_c", "rm_Ast_1_d", "rm_Ast_2_a", "rm_Ast_2_b", "rm_Ast_2_c",
          "rm_Ast_3_a", "rm_Ast_3_b", "rm_Ast_3_c", "rm_Ast_3_d", "rm_Ast_4_a", "rm_Ast_4_b", "rm_Ast_4_b_old",
          "rm_Ast_5_a", "rm_Ast_5_b", "rm_Asteroid_0", "rm_Asteroids_1", "rm_Asteroids_2", "rm_Asteroids_4",
          "rm_Cer_1_a", "rm_Cer_1_b", "rm_Cer_1_c", "rm_Cer_1_d", "rm_Cer_2_a", "rm_Cer_2_b", "rm_Cer_2_c",
          "rm_Mar_1_a", "rm_Mar_1_b", "rm_Mar_1_c", "rm_Mar_2_old", "rm_Pho_1_a", "rm_Pho_1_b", "rm_Moon_1",
          "rm_Moon_2", "rm_One", "rm_Cer_3a_old_ai", "rm_Cer_3_b2", "rm_Cer_3_bup", "rm_Cer_3_c_old",
          "rm_Cer_4_a_OLD", "rm_Cer_6_b_old", "rm_Cer_12_b_old", "art_Mars", "art_Moon", "art_Sprite_Capture"})
        rooms.push_back({trial, hub});
    return rooms;
}
