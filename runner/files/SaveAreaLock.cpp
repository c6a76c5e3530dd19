// The area's lock file: whatever stands at its name made a plain file, then locked without waiting.
#include "runner/files/SaveAreaLock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

const char kAreaLockName[] = ".~area.lock";

namespace {
enum class Repair { Again, Unwritable, Odd };

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// What stands at the name when it cannot be opened as a plain file for writing: a link (dangling or not),
// a socket or an empty folder goes; a plain file the player may not write is made writable again when the
// player's, and replaced when another user's. Nothing of the player's is lost: a folder with files in it
// stays, and the game says it cannot lock.
Repair MakePlain(int folder)
{
    struct stat st;
    if (fstatat(folder, kAreaLockName, &st, AT_SYMLINK_NOFOLLOW) != 0) return Repair::Unwritable; // it cannot be made
    bool done = false;
    if (S_ISDIR(st.st_mode)) {
        done = unlinkat(folder, kAreaLockName, AT_REMOVEDIR) == 0;
        if (!done && (errno == ENOTEMPTY || errno == EEXIST)) return Repair::Odd;
    } else if (S_ISREG(st.st_mode) && st.st_uid == geteuid()) {
        done = fchmodat(folder, kAreaLockName, 0600, 0) == 0;
    } else {
        done = unlinkat(folder, kAreaLockName, 0) == 0;
    }
    if (done) return Repair::Again;
    return errno == EACCES || errno == EPERM || errno == EROFS ? Repair::Unwritable : Repair::Odd;
}
} // namespace

AreaLockTake AreaLock_Take(const std::string& area, FileLock* held)
{
    int folder = open(area.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return AreaLockTake::Unwritable;
    AreaLockTake result = AreaLockTake::Odd;
    // A few rounds: each repair leaves the name free or a plain file, unless another game repairs it too.
    for (int round = 0; round < 4; ++round) {
        int fd = openat(folder, kAreaLockName, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EROFS) {
                result = AreaLockTake::Unwritable;
                break;
            }
            Repair repair = MakePlain(folder);
            if (repair == Repair::Again) continue;
            result = repair == Repair::Odd ? AreaLockTake::Odd : AreaLockTake::Unwritable;
            break;
        }
        FileLock lock(fd);
        struct stat opened, named;
        if (fstat(fd, &opened) != 0) break;
        if (!S_ISREG(opened.st_mode)) { // a pipe or a device, opened without waiting
            if (unlinkat(folder, kAreaLockName, 0) != 0) {
                result = AreaLockTake::Unwritable;
                break;
            }
            continue;
        }
        if (!FileLock_Take(fd)) {
            result = FileLock_NoLocks(errno) ? AreaLockTake::NoLocks : AreaLockTake::HeldElsewhere;
            break;
        }
        // Another game may have replaced the name between the open and the lock: the lock is on the named file.
        if (fstatat(folder, kAreaLockName, &named, AT_SYMLINK_NOFOLLOW) != 0 || !SameFile(opened, named)) continue;
        *held = std::move(lock);
        result = AreaLockTake::Held;
        break;
    }
    close(folder);
    return result;
}

bool AreaLock_StillNamed(const std::string& area, const FileLock& held)
{
    struct stat opened, named;
    std::string path = area == "/" ? std::string("/") + kAreaLockName : area + "/" + kAreaLockName;
    return held.Fd() >= 0 && fstat(held.Fd(), &opened) == 0 && opened.st_nlink > 0 &&
           lstat(path.c_str(), &named) == 0 && SameFile(opened, named);
}
