// The save area's lock where its file system refuses record locks (a network mount without its lock
// service, some user-space file systems): a file made with create-exclusive that names its holder (process
// id, its start, the boot and the host). It goes with its holder's end; one left by a process that is gone
// from this host (killed) is stale and taken by the next start, and one of another host is left alone.
#pragma once
#include <sys/types.h>

#include <cstdint>
#include <string>

// Who a held file names.
struct AreaHolder {
    long pid = 0;
    uint64_t started = 0; // the process's start, in clock ticks after the boot (0: not known)
    std::string boot;     // the boot's id (empty: not known)
    std::string host;
};

// The held file of this process (move-only): its end removes the file while the name still leads to it,
// in the process that made it alone (a forked process's copy of it removes nothing).
class AreaHeldFile {
public:
    AreaHeldFile() = default;
    AreaHeldFile(int fd, std::string path);
    AreaHeldFile(AreaHeldFile&& other) noexcept;
    AreaHeldFile& operator=(AreaHeldFile&& other) noexcept;
    AreaHeldFile(const AreaHeldFile&) = delete;
    AreaHeldFile& operator=(const AreaHeldFile&) = delete;
    ~AreaHeldFile();
    int Fd() const { return fd_; }

private:
    void Let();
    int fd_ = -1;
    pid_t owner_ = 0;
    std::string path_;
};

enum class AreaHeldTake {
    Held,          // the file names this process (in `held`)
    HeldElsewhere, // it names a process that runs on this host, or another host (in `holder`)
    Unwritable,    // the folder cannot be written
    Failed,        // the file cannot be made for another reason (or stands as what cannot be removed)
};

// Takes the area's held file in its open folder (the area's full path beside it).
AreaHeldTake AreaHeld_Take(int folder, const std::string& area, AreaHeldFile* held, AreaHolder* holder);
// True while the held file's name in the area still leads to it.
bool AreaHeld_StillNamed(const std::string& area, const AreaHeldFile& held);
// This process as a held file names it.
AreaHolder AreaHeld_ThisProcess();
// A held file's bytes naming the holder, and the holder a file's bytes name (false: none, or damaged).
std::string AreaHeld_Text(const AreaHolder& holder);
bool AreaHeld_Parse(const std::string& text, AreaHolder* holder);
// The held file's name.
extern const char kAreaHeldName[];
