// The kept campaign runs: folders, save areas and their stamps, room lists.
#include "tests/game/missions/CampaignKeep.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <map>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace pilot {

namespace fs = std::filesystem;

namespace {
std::string StampOf(const fs::path& dataFile)
{
    std::error_code error;
    auto size = fs::file_size(dataFile, error);
    auto time = fs::last_write_time(dataFile, error).time_since_epoch().count();
    return std::to_string(size) + " " + std::to_string(time);
}
} // namespace

std::string CampaignName(Campaign campaign)
{
    return campaign == Campaign::Mars ? "mars" : campaign == Campaign::CeresDebug ? "debug" : "ceres";
}

MissionKeep KeepOf(const CampaignMission& mission, size_t index)
{
    // Numbered within its own campaign.
    size_t within = 0;
    const std::vector<CampaignMission> order = CampaignInOrder();
    for (size_t i = 0; i < index && i < order.size(); ++i) within += order[i].campaign == mission.campaign;
    char number[8];
    std::snprintf(number, sizeof number, "%02zu", within + 1);
    return {fs::path(VEXA_BINARY_DIR) / "missions" / CampaignName(mission.campaign) / (std::string(number) + "_" + mission.name)};
}

void KeepSaveArea(const fs::path& dir, const fs::path& to, const fs::path& dataFile)
{
    std::error_code error;
    fs::remove_all(to, error);
    fs::create_directories(to);
    for (const char* part : {"data", "config"})
        if (fs::exists(dir / part)) fs::copy(dir / part, to / part, fs::copy_options::recursive, error);
    std::ofstream(to / "stamp") << StampOf(dataFile) << "\n";
}

void RestoreSaveArea(const fs::path& from, const fs::path& dir)
{
    std::error_code error;
    for (const char* part : {"data", "config"}) {
        fs::remove_all(dir / part, error);
        if (fs::exists(from / part)) fs::copy(from / part, dir / part, fs::copy_options::recursive, error);
    }
}

bool SaveAreaFresh(const fs::path& kept, const fs::path& dataFile)
{
    std::ifstream in(kept / "stamp");
    std::string line;
    return std::getline(in, line) && line == StampOf(dataFile);
}

KeepLock::KeepLock(const MissionKeep& keep, bool alone)
{
    // Beside the folder, which its writer empties: one lock file a mission.
    std::error_code error;
    fs::create_directories(keep.folder.parent_path(), error);
    const std::string file = keep.folder.string() + ".lock";
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        std::fprintf(stderr, "cannot open %s: the kept run is used unguarded\n", file.c_str());
        return;
    }
    while (::flock(fd_, alone ? LOCK_EX : LOCK_SH) != 0 && errno == EINTR) {
    }
}

KeepLock::~KeepLock()
{
    if (fd_ >= 0) ::close(fd_); // closing lets the lock go
}

void WriteRooms(const fs::path& file, const std::vector<RoomEntry>& rooms, const RoomNameMap& names)
{
    std::ofstream out(file);
    for (const RoomEntry& e : rooms) out << e.frame << " " << (names.count(e.room) ? names.at(e.room) : "?") << "\n";
}

} // namespace pilot
