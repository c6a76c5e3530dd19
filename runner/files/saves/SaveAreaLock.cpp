// The area's lock: the folder's mark asked first, whatever stands at the lock file's name made a plain file,
// then locked without waiting, and the folder marked; the held file where record locks are refused.
#include "runner/files/saves/SaveAreaLock.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "runner/files/FileNames.h"
#include "runner/files/saves/SameFile.h"

const char kAreaLockName[] = ".~area.lock";

bool AreaLock_IsLockName(const char* leaf) { return leaf && (strcmp(leaf, kAreaLockName) == 0 || strcmp(leaf, kAreaHeldName) == 0); }

namespace {
enum class Repair { Again, Unwritable, Odd, Held };

// What stands at the name when it cannot be opened as a plain file for writing: a link (dangling or not),
// a socket or an empty folder goes; a plain file the player may not write is made writable again when the
// player's, and replaced when another user's, unless a process that runs holds it locked (another user's
// game: that file is left alone). Nothing of the player's is lost: a folder with files in it stays, and the
// game says it cannot lock.
Repair MakePlain(int folder)
{
    struct stat st;
    if (fstatat(folder, kAreaLockName, &st, AT_SYMLINK_NOFOLLOW) != 0) return Repair::Unwritable; // it cannot be made
    long holder = S_ISREG(st.st_mode) ? FileLock_HolderOf(st) : 0;
    if (holder > 0 && holder != long(getpid()) && (kill(pid_t(holder), 0) == 0 || errno != ESRCH)) return Repair::Held;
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

AreaLockTake AreaLock_Take(const std::string& area, AreaLockHeld* held, AreaHolder* holder)
{
    FileLock folder(open(area.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const int dir = folder.Fd();
    if (dir < 0) {
        *held = AreaLockHeld();
        return AreaLockTake::Unwritable;
    }
    // A mark this process keeps on this very folder stays its own while it takes the lock again; one on
    // another folder (the area moved away meanwhile) goes.
    struct stat mine, now;
    bool marked = held->folder.Fd() >= 0 && fstat(held->folder.Fd(), &mine) == 0 && fstat(dir, &now) == 0 &&
                  SaveFile_OneFile(mine, now);
    if (!marked) held->folder = FileLock();
    // A live holder keeps its mark whatever became of its lock file: nothing at the name is repaired then.
    if (FileLock_HeldByOther(marked ? held->folder.Fd() : dir) == 1) {
        *held = AreaLockHeld();
        return AreaLockTake::HeldElsewhere;
    }
    // The lock file held before goes first: closing a descriptor of it would let a new lock on it go.
    held->file = FileLock();
    AreaLockTake result = AreaLockTake::Odd;
    // A few rounds: each repair leaves the name free or a plain file, unless another game repairs it too.
    for (int round = 0; round < 4; ++round) {
        int fd = openat(dir, kAreaLockName, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EROFS) {
                result = AreaLockTake::Unwritable;
                break;
            }
            Repair repair = MakePlain(dir);
            if (repair == Repair::Again) continue;
            result = repair == Repair::Held  ? AreaLockTake::HeldElsewhere
                     : repair == Repair::Odd ? AreaLockTake::Odd
                                             : AreaLockTake::Unwritable;
            break;
        }
        FileLock lock(fd);
        struct stat opened, named;
        if (fstat(fd, &opened) != 0) break;
        if (!S_ISREG(opened.st_mode)) { // a pipe or a device, opened without waiting
            if (unlinkat(dir, kAreaLockName, 0) != 0) {
                result = AreaLockTake::Unwritable;
                break;
            }
            continue;
        }
        if (!FileLock_Take(fd)) {
            if (!FileLock_NoLocks(errno)) {
                result = AreaLockTake::HeldElsewhere;
                break;
            }
            switch (AreaHeld_Take(dir, area, &held->held, holder)) {
            case AreaHeldTake::Held: return AreaLockTake::Held;
            case AreaHeldTake::HeldElsewhere: result = AreaLockTake::HeldElsewhere; break;
            case AreaHeldTake::Unwritable: result = AreaLockTake::Unwritable; break;
            case AreaHeldTake::Failed: result = AreaLockTake::NoLocks; break;
            }
            break;
        }
        // The folder's mark, where its file system keeps one; a holder that marked it meanwhile keeps it.
        if (!marked && FileLock_TakeShared(dir)) {
            held->folder = FileLock(fcntl(dir, F_DUPFD_CLOEXEC, 0));
            marked = held->folder.Fd() >= 0;
        }
        if (marked && FileLock_HeldByOther(held->folder.Fd()) == 1) {
            result = AreaLockTake::HeldElsewhere;
            break;
        }
        // Another game may have replaced the name between the open and the lock: the lock is on the named file.
        if (fstatat(dir, kAreaLockName, &named, AT_SYMLINK_NOFOLLOW) != 0 || !SaveFile_OneFile(opened, named)) continue;
        held->file = std::move(lock);
        return AreaLockTake::Held;
    }
    *held = AreaLockHeld();
    return result;
}

bool AreaLock_StillNamed(const std::string& area, const AreaLockHeld& held)
{
    if (held.held.Fd() >= 0) return AreaHeld_StillNamed(area, held.held);
    return SaveFile_StillNamed(held.file.Fd(), FileName_Join(area, kAreaLockName));
}
