// The kept campaign runs: folders, save areas and their stamps, room lists.
#include "tests/game/missions/CampaignKeep.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace pilot {

namespace fs = std::filesystem;

namespace {
// A file's size and time, or "none".
std::string SizeAndTime(const fs::path& file)
{
    std::error_code error;
    auto size = fs::file_size(file, error);
    // A missing or unreadable file gives a word instead of an exception, and the callers that
    // judge a stamp refuse that word.
    if (error) return "none";
    auto time = fs::last_write_time(file, error).time_since_epoch().count();
    return error ? "none" : std::to_string(size) + " " + std::to_string(time);
}

// FNV-1a over the bytes.
void Mix(uint64_t& hash, const std::string& bytes)
{
    // The unsigned char keeps bytes from 128 up from being sign-extended into the high bits of the
    // hash.
    for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
}

bool HoldsATest(const std::string& text)
{
    // Each opening starts with a newline, so only a macro at the start of a line counts; the
    // second search, without the newline, catches one on the very first line.
    for (const char* opening : {"\nTEST(", "\nTEST_F(", "\nTEST_P(", "\nTYPED_TEST("})
        if (text.find(opening) != std::string::npos || text.rfind(opening + 1, 0) == 0) return true;
    return false;
}

// The pilot's sources: every .cpp and .h of the folder and its sub-folders that holds no test, by their
// paths in it and their contents, in the order of their paths.
std::string Fingerprint(const fs::path& folder)
{
    // The map sorts by path, since directory iteration has no fixed order and the hash depends on
    // the order of mixing.
    std::map<std::string, std::string> files;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::path& path = it->path();
        if (!it->is_regular_file() || (path.extension() != ".cpp" && path.extension() != ".h")) continue;
        std::ifstream in(path, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!HoldsATest(text)) files[fs::relative(path, folder).generic_string()] = std::move(text);
    }
    if (files.empty()) return "none";
    uint64_t hash = 1469598103934665603ull;
    for (const auto& [name, text] : files) {
        Mix(hash, name);
        // The zero byte marks where the name ends, so "ab" with text "c" hashes other bytes than
        // "a" with text "bc".
        Mix(hash, std::string(1, '\0'));
        Mix(hash, text);
    }
    char out[24];
    std::snprintf(out, sizeof out, "%zu %016llx", files.size(), static_cast<unsigned long long>(hash));
    return out;
}

const char* const kStampFile = "stamp";

// The stamp's lines: the data file's, the program's and the pilot's, each after its word.
std::vector<std::string> Lines(const BuildStamp& stamp)
{
    // The order matters: SaveAreaFresh compares the first line only, KeptWinStands all three.
    return {"data " + stamp.dataFile, "program " + stamp.program, "pilot " + stamp.pilot};
}

std::vector<std::string> KeptLines(const fs::path& kept)
{
    std::ifstream in(kept / kStampFile);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}
} // namespace

BuildStamp BuildStamp::Of(const fs::path& dataFile, const fs::path& program, const fs::path& pilotSources)
{
    return {SizeAndTime(dataFile), SizeAndTime(program), Fingerprint(pilotSources)};
}

BuildStamp BuildStamp::ThisBuild()
{
    // The pilot's sources do not change while the program runs: read once.
    static const std::string pilot = Fingerprint(fs::path(VEXA_SOURCE_DIR) / "tests" / "game" / "missions");
    std::error_code error;
    // On Linux the link names the running program's file; if that was deleted meanwhile, the
    // link's text no longer names a file and the stamp gets "none".
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return {SizeAndTime(fs::path(VEXA_BINARY_DIR) / "game" / "data.win"), error ? "none" : SizeAndTime(program), pilot};
}

std::string CampaignName(Campaign campaign)
{
    return campaign == Campaign::Mars ? "mars" : campaign == Campaign::CeresDebug ? "debug" : "ceres";
}

MissionKeep KeepOf(const CampaignMission& mission, size_t index)
{
    // Numbered within its own campaign.
    size_t within = 0;
    const std::vector<CampaignMission> order = CampaignInOrder();
    // Adds 1 for each earlier row of the same campaign: rm_CPho_2, at index 26, has one Mars row
    // before it and gets the folder mars/02_rm_CPho_2.
    for (size_t i = 0; i < index && i < order.size(); ++i) within += order[i].campaign == mission.campaign;
    char number[8];
    std::snprintf(number, sizeof number, "%02zu", within + 1);
    return {fs::path(VEXA_BINARY_DIR) / "missions" / CampaignName(mission.campaign) / (std::string(number) + "_" + mission.name)};
}

void KeepSaveArea(const fs::path& dir, const fs::path& to, const BuildStamp& stamp)
{
    std::error_code error;
    // The old copy goes first, stamp included, so that files the new save area lacks do not linger
    // in it.
    fs::remove_all(to, error);
    fs::create_directories(to);
    for (const char* part : {"data", "config"})
        if (fs::exists(dir / part)) fs::copy(dir / part, to / part, fs::copy_options::recursive, error);
    // The stamp is written after the copies: a run that dies while copying leaves none, and the
    // folder then counts as neither fresh nor won.
    std::ofstream out(to / kStampFile);
    for (const std::string& line : Lines(stamp)) out << line << "\n";
}

void RestoreSaveArea(const fs::path& from, const fs::path& dir)
{
    std::error_code error;
    for (const char* part : {"data", "config"}) {
        // Emptied even when the kept area lacks this part, so nothing of the run's own save shows
        // through.
        fs::remove_all(dir / part, error);
        if (fs::exists(from / part)) fs::copy(from / part, dir / part, fs::copy_options::recursive, error);
    }
}

bool SaveAreaFresh(const fs::path& kept, const BuildStamp& stamp)
{
    const std::vector<std::string> lines = KeptLines(kept);
    // The empty check must come before front(). The last one is needed because two missing data
    // files would give equal lines.
    return !lines.empty() && lines.front() == Lines(stamp).front() && stamp.dataFile != "none";
}

bool KeptWinStands(const fs::path& kept, const BuildStamp& stamp)
{
    // A folder without a stamp gives no lines and fails the comparison; parts that are "none" on
    // both sides would pass it, hence the further checks.
    return KeptLines(kept) == Lines(stamp) && stamp.dataFile != "none" && stamp.program != "none" &&
           stamp.pilot != "none";
}

KeepLock::KeepLock(const MissionKeep& keep, bool alone)
{
    // Beside the folder, which its writer empties: one lock file a mission.
    std::error_code error;
    fs::create_directories(keep.folder.parent_path(), error);
    const std::string file = keep.folder.string() + ".lock";
    // Each KeepLock opens the file for itself, and flock ties the lock to that opening, so two
    // holds within one process also keep each other out. O_CLOEXEC stops a program started
    // meanwhile from inheriting the descriptor and prolonging the hold.
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        std::fprintf(stderr, "cannot open %s: the kept run is used unguarded\n", file.c_str());
        return;
    }
    // The call blocks until the lock is granted; a signal can break the wait with EINTR, and then
    // it is asked for again.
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
    // The count is asked first because at() throws for a room that has no name in the map.
    for (const RoomEntry& e : rooms) out << e.frame << " " << (names.count(e.room) ? names.at(e.room) : "?") << "\n";
}

} // namespace pilot
