// The platform statistic of each spottable capital ship, by ship number.
#pragma once

namespace ships {

inline constexpr const char* kShipKeys[18] = {
    "ship_found_zuvaz",     "ship_found_asp",      "ship_found_roanoke", "ship_found_sirius",   "ship_found_swiftsure",
    "ship_found_wight",     "ship_found_hermione", "ship_found_orion",   "ship_found_ajax",     "ship_found_leviathan",
    "ship_found_drake",     "ship_found_repulse",  "ship_found_valiant", "ship_found_terrible", "ship_found_pearl",
    "ship_found_ra",        "ship_found_unicorn",  "ship_found_pegasus"};

} // namespace ships
