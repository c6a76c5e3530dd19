// The campaign menu of a tester's program folder: the player's three rows and the three the game's menu
// code has beyond them (the debug campaign's switch, a row that does nothing, the Ceres intro), which the
// player's text does not offer. The debug campaign is reached through it, as a tester reaches it.
#pragma once
#include <map>
#include <string>

namespace pilot {

inline std::map<std::string, std::string> TesterMenu()
{
    return {{"Localisation/EN/Menu/startcampaign.txt",
             "Ceres campaign\nMars campaign\nBack\nDebug campaign on/off (testing)\n\nWatch the Ceres intro\n"}};
}

} // namespace pilot
