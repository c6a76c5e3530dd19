// Process locks on whole files (fcntl record locks), shared locks of an open description, and the
// descriptor that holds one.
#include "runner/files/saves/FileLock.h"

#include <fcntl.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {
bool g_refuseLocks = false; // kept: a test seam (FileLock_RefuseLocksTestSeam)

// A lock of the whole file, of the kind, through the fcntl command (a process's or an open description's).
bool LockWhole(int fd, int kind, int command)
{
    if (g_refuseLocks) {
        errno = ENOLCK;
        return false;
    }
    struct flock whole = {};
    whole.l_type = short(kind);
    whole.l_whence = SEEK_SET;
    return fcntl(fd, command, &whole) == 0;
}
} // namespace

FileLock& FileLock::operator=(FileLock&& other) noexcept
{
    if (this != &other) {
        if (fd_ >= 0) close(fd_);
        fd_ = other.Release();
    }
    return *this;
}

FileLock::~FileLock()
{
    if (fd_ >= 0) close(fd_);
}

int FileLock::Release()
{
    int fd = fd_;
    fd_ = -1;
    return fd;
}

bool FileLock_Take(int fd) { return LockWhole(fd, F_WRLCK, F_SETLK); }

bool FileLock_TakeShared(int fd) { return LockWhole(fd, F_RDLCK, F_OFD_SETLK); }

int FileLock_HeldByOther(int fd)
{
    if (g_refuseLocks) {
        errno = ENOLCK;
        return -1;
    }
    // Asked as a write lock: any other lock, shared or not, stands in its way.
    struct flock whole = {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    if (fcntl(fd, F_OFD_GETLK, &whole) != 0) return -1;
    return whole.l_type == F_UNLCK ? 0 : 1;
}

long FileLock_HolderOf(const struct stat& st)
{
    if (g_refuseLocks) return 0;
    FILE* list = fopen("/proc/locks", "re");
    if (!list) return 0;
    // "1: POSIX  ADVISORY  WRITE 6896 00:2c:8 0 EOF": the holder, then the device (hex) and the inode.
    char line[256];
    long holder = 0;
    while (holder == 0 && fgets(line, sizeof line, list)) {
        char kind[16], mode[16], access[16];
        long pid = 0;
        unsigned high = 0, low = 0;
        unsigned long long inode = 0;
        if (std::sscanf(line, "%*d: %15s %15s %15s %ld %x:%x:%llu", kind, mode, access, &pid, &high, &low, &inode) == 7 &&
            pid > 0 && high == major(st.st_dev) && low == minor(st.st_dev) && inode == (unsigned long long)st.st_ino)
            holder = pid;
    }
    fclose(list);
    return holder;
}

bool FileLock_NoLocks(int error) { return error == ENOLCK || error == EOPNOTSUPP || error == EINVAL || error == ENOSYS; }

void FileLock_RefuseLocksTestSeam(bool refuse) { g_refuseLocks = refuse; }
