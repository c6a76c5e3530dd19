// The held file: made with create-exclusive, naming its holder, judged stale only once that process is gone
// from this host, and removed by its holder's end.
#include "runner/files/saves/AreaHeldFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <utility>

#include "runner/files/FileNames.h"
#include "runner/files/saves/SameFile.h"

const char kAreaHeldName[] = ".~area.held";

namespace {
constexpr size_t kLargestText = 4096;
constexpr long kLargestPid = 0x400000;    // the kernel's own limit
constexpr time_t kMakingSeconds = 10;     // a file that names nobody yet, younger than this, is being made

std::string FirstLineOf(const char* path)
{
    char line[256] = {};
    FILE* file = fopen(path, "re");
    if (!file) return "";
    bool read = fgets(line, sizeof line, file) != nullptr;
    fclose(file);
    if (!read) return "";
    std::string text = line;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
    return text;
}

// When the process of that id started, in clock ticks after the boot; 0 when it cannot be told.
uint64_t StartOf(long pid)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%ld/stat", pid);
    FILE* file = fopen(path, "re");
    if (!file) return 0;
    char text[1024] = {};
    size_t n = fread(text, 1, sizeof text - 1, file);
    fclose(file);
    text[n] = 0;
    // The command's name, in parentheses, may hold anything: the fields follow its last ')'.
    char* at = nullptr;
    for (char* c = text; *c; ++c)
        if (*c == ')') at = c;
    if (!at) return 0;
    ++at;
    for (int field = 3; field < 22; ++field) { // the state is field 3, the start field 22
        at = std::strchr(at + 1, ' ');
        if (!at) return 0;
    }
    return std::strtoull(at + 1, nullptr, 10);
}

bool Printable(const std::string& text)
{
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

// True when the holder is gone from this host: another boot, no process of its id, or a process of its id
// that started at another moment (the id given again). A holder that is this very process is gone too: the
// file is a leftover of its own that it no longer holds.
bool GoneFromHere(const AreaHolder& holder, const AreaHolder& me)
{
    if (holder.host != me.host) return false;
    if (!holder.boot.empty() && !me.boot.empty() && holder.boot != me.boot) return true;
    if (holder.pid == me.pid) return holder.started == 0 || holder.started == me.started;
    if (kill(pid_t(holder.pid), 0) != 0 && errno == ESRCH) return true;
    uint64_t started = StartOf(holder.pid);
    return holder.started != 0 && started != 0 && started != holder.started;
}

bool WriteAll(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

enum class Found { Again, Held, Gone, Odd };

// What stands at the name: a live holder's file, nothing any more (or a new file to judge again), or what
// cannot be removed.
// What is not a plain file (a folder without files, a link, a pipe) is removed, and so is a stale file,
// each only while the name still leads to the very file judged.
Found Judge(int folder, AreaHolder* holder)
{
    int fd = openat(folder, kAreaHeldName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat judged, named;
    if (fd < 0) {
        if (errno == ENOENT) return Found::Gone;
        if (fstatat(folder, kAreaHeldName, &judged, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT ? Found::Gone : Found::Odd;
        if (S_ISREG(judged.st_mode)) { // unreadable to this user: another user's game may hold it
            *holder = AreaHolder();
            holder->host = AreaHeld_ThisProcess().host;
            return Found::Held;
        }
        return unlinkat(folder, kAreaHeldName, S_ISDIR(judged.st_mode) ? AT_REMOVEDIR : 0) == 0 ? Found::Gone : Found::Odd;
    }
    if (fstat(fd, &judged) != 0) {
        close(fd);
        return Found::Odd;
    }
    bool stale = false;
    if (!S_ISREG(judged.st_mode)) {
        stale = true;
    } else {
        std::string text(kLargestText + 1, '\0');
        ssize_t n = pread(fd, text.data(), text.size(), 0);
        text.resize(n > 0 ? size_t(n) : 0);
        AreaHolder me = AreaHeld_ThisProcess();
        if (AreaHeld_Parse(text, holder)) {
            stale = GoneFromHere(*holder, me);
        } else {
            // Naming nobody: being made (the moment between its making and its writing), or damaged.
            *holder = AreaHolder();
            holder->host = me.host;
            stale = time(nullptr) - judged.st_mtime > kMakingSeconds;
        }
    }
    close(fd);
    if (!stale) return Found::Held;
    if (fstatat(folder, kAreaHeldName, &named, AT_SYMLINK_NOFOLLOW) != 0) return Found::Gone;
    if (!SaveFile_OneFile(judged, named)) return Found::Again; // another start took it meanwhile: judged again
    int flags = S_ISDIR(judged.st_mode) ? AT_REMOVEDIR : 0;
    if (unlinkat(folder, kAreaHeldName, flags) == 0 || errno == ENOENT) return Found::Gone;
    return Found::Odd;
}
} // namespace

AreaHeldFile::AreaHeldFile(int fd, std::string path) : fd_(fd), owner_(getpid()), path_(std::move(path)) {}

AreaHeldFile::AreaHeldFile(AreaHeldFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), owner_(other.owner_), path_(std::move(other.path_))
{
}

AreaHeldFile& AreaHeldFile::operator=(AreaHeldFile&& other) noexcept
{
    if (this != &other) {
        Let();
        fd_ = std::exchange(other.fd_, -1);
        owner_ = other.owner_;
        path_ = std::move(other.path_);
    }
    return *this;
}

AreaHeldFile::~AreaHeldFile() { Let(); }

void AreaHeldFile::Let()
{
    if (fd_ < 0) return;
    if (owner_ == getpid() && SaveFile_StillNamed(fd_, path_)) unlink(path_.c_str());
    close(fd_);
    fd_ = -1;
}

AreaHolder AreaHeld_ThisProcess()
{
    AreaHolder me;
    me.pid = long(getpid());
    me.started = StartOf(me.pid);
    me.boot = FirstLineOf("/proc/sys/kernel/random/boot_id");
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) != 0 || !host[0]) std::snprintf(host, sizeof host, "localhost");
    me.host = host;
    return me;
}

std::string AreaHeld_Text(const AreaHolder& holder)
{
    return "pid=" + std::to_string(holder.pid) + "\nstarted=" + std::to_string(holder.started) + "\nboot=" + holder.boot +
           "\nhost=" + holder.host + "\n";
}

bool AreaHeld_Parse(const std::string& text, AreaHolder* holder)
{
    if (text.size() > kLargestText) return false;
    AreaHolder found;
    bool pid = false, host = false;
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find('\n', at);
        std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? text.size() : end + 1;
        size_t equals = line.find('=');
        if (equals == std::string::npos || !Printable(line)) return false;
        std::string key = line.substr(0, equals), value = line.substr(equals + 1);
        char* rest = nullptr;
        if (key == "pid") {
            found.pid = std::strtol(value.c_str(), &rest, 10);
            pid = !value.empty() && *rest == 0 && found.pid > 0 && found.pid <= kLargestPid;
            if (!pid) return false;
        } else if (key == "started") {
            found.started = std::strtoull(value.c_str(), &rest, 10);
            if (value.empty() || *rest != 0 || value[0] == '-') return false;
        } else if (key == "boot") {
            found.boot = value;
        } else if (key == "host") {
            found.host = value;
            host = !value.empty();
        }
    }
    if (!pid || !host) return false;
    *holder = found;
    return true;
}

AreaHeldTake AreaHeld_Take(int folder, const std::string& area, AreaHeldFile* held, AreaHolder* holder)
{
    const std::string path = FileName_Join(area, kAreaHeldName);
    const std::string text = AreaHeld_Text(AreaHeld_ThisProcess());
    // A few rounds: each stale file removed frees the name, unless another start takes it first.
    for (int round = 0; round < 4; ++round) {
        int fd = openat(folder, kAreaHeldName, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) {
            struct stat made, named;
            bool ok = WriteAll(fd, text) && fstat(fd, &made) == 0;
            if (ok) fdatasync(fd); // a file system that cannot sync still keeps the name
            if (ok && fstatat(folder, kAreaHeldName, &named, AT_SYMLINK_NOFOLLOW) == 0 && SaveFile_OneFile(made, named)) {
                *held = AreaHeldFile(fd, path);
                return AreaHeldTake::Held;
            }
            if (!ok) unlinkat(folder, kAreaHeldName, 0); // half made: nobody could read whom it names
            close(fd);
            if (!ok) return AreaHeldTake::Failed;
            continue; // removed and taken by another start meanwhile: judged again
        }
        if (errno == EACCES || errno == EPERM || errno == EROFS || errno == ENOSPC || errno == EDQUOT)
            return AreaHeldTake::Unwritable;
        if (errno != EEXIST) return AreaHeldTake::Failed;
        switch (Judge(folder, holder)) {
        case Found::Held: return AreaHeldTake::HeldElsewhere;
        case Found::Odd: return AreaHeldTake::Failed;
        case Found::Again:
        case Found::Gone: break;
        }
    }
    return AreaHeldTake::Failed;
}

bool AreaHeld_StillNamed(const std::string& area, const AreaHeldFile& held)
{
    return SaveFile_StillNamed(held.Fd(), FileName_Join(area, kAreaHeldName));
}
