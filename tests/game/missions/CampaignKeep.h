// Where the campaign's runs are kept, one folder a mission in campaign order
// (build/missions/<campaign>/<NN>_<first room>/): the game's save area as the mission's sitting found it
// ("before") and left it ("after"), each stamped with the build that wrote it (BuildStamp), the sitting's input
// recording ("mission.rec", which tools/missions/replay.sh plays in a window), the rooms it entered with
// their frames ("rooms.txt") and, when asked for, the mission rooms' pictures ("sketches/"). The next
// mission's sitting starts from this one's "after".
#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/game/missions/CampaignOrder.h"
#include "tests/game/missions/CampaignSession.h"

namespace pilot {

struct MissionKeep {
    std::filesystem::path folder;
    std::filesystem::path Before() const { return folder / "before"; }
    std::filesystem::path After() const { return folder / "after"; }
    std::filesystem::path Recording() const { return folder / "mission.rec"; }
    std::filesystem::path Rooms() const { return folder / "rooms.txt"; }
    std::filesystem::path Sketches() const { return folder / "sketches"; }
};

// The folder of the mission at `index` (0-based) of the campaigns' order, numbered within its campaign.
MissionKeep KeepOf(const CampaignMission& mission, size_t index);
std::string CampaignName(Campaign campaign);

// What decides a kept run: the data file the game ran (its size and time), the test program that flew it (its
// size and time) and the pilot's sources (a fingerprint of their contents: every file of the pilot's folder
// and its plans that holds no test).
struct BuildStamp {
    std::string dataFile, program, pilot;
    static BuildStamp Of(const std::filesystem::path& dataFile, const std::filesystem::path& program,
                         const std::filesystem::path& pilotSources);
    // This build's: its game's data file, this process's program and the pilot's folder of the tree.
    static BuildStamp ThisBuild();
};

// The save area of a harness run (its "data" and "config" folders under `dir`) copied to `to`, stamped with
// the build; and copied back, the run's own emptied first.
void KeepSaveArea(const std::filesystem::path& dir, const std::filesystem::path& to, const BuildStamp& stamp);
void RestoreSaveArea(const std::filesystem::path& from, const std::filesystem::path& dir);
// Whether a kept save area was written with this data file: a start for the next mission, whoever flew it.
bool SaveAreaFresh(const std::filesystem::path& kept, const BuildStamp& stamp);
// Whether it was written by this build in every part: a kept win that stands for a flight of this pilot.
bool KeptWinStands(const std::filesystem::path& kept, const BuildStamp& stamp);

// A hold on a mission's kept folder, for runs flying the campaign beside each other (a sweep of seeds beside
// the test run, say): a run that writes the folder holds it alone, one that copies a save area out of it holds
// it with others; either waits for the other kind. Held till it goes out of scope.
class KeepLock {
public:
    KeepLock(const MissionKeep& keep, bool alone);
    ~KeepLock();
    KeepLock(const KeepLock&) = delete;
    KeepLock& operator=(const KeepLock&) = delete;

private:
    int fd_ = -1;
};

// The rooms a sitting entered, a line each: the frame it was entered on and its name.
using RoomNameMap = std::map<int32_t, std::string>;
void WriteRooms(const std::filesystem::path& file, const std::vector<RoomEntry>& rooms, const RoomNameMap& names);

} // namespace pilot
