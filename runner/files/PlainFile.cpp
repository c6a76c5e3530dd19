// Plain-file opening: the kind is checked by name first (nothing else is opened, so a device sees no open),
// then on the open descriptor, which was opened without waiting (a pipe swapped in between is refused too).
#include "runner/files/PlainFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {
void Tell(PlainFileRefusal* why, PlainFileRefusal reason)
{
    if (why) *why = reason;
}
}

int PlainFile_Open(const std::string& path, bool followLinks, PlainFileRefusal* why)
{
    Tell(why, PlainFileRefusal::None);
    struct stat info {};
    int found = followLinks ? stat(path.c_str(), &info) : lstat(path.c_str(), &info);
    if (path.empty() || found != 0) {
        Tell(why, path.empty() || errno == ENOENT || errno == ENOTDIR ? PlainFileRefusal::Missing
                                                                      : PlainFileRefusal::Unreadable);
        return -1;
    }
    if (S_ISLNK(info.st_mode)) {
        Tell(why, PlainFileRefusal::Link);
        return -1;
    }
    if (!S_ISREG(info.st_mode)) {
        Tell(why, PlainFileRefusal::NotPlain);
        return -1;
    }
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (followLinks ? 0 : O_NOFOLLOW));
    if (fd < 0) {
        Tell(why, errno == ELOOP && !followLinks ? PlainFileRefusal::Link : PlainFileRefusal::Unreadable);
        return -1;
    }
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        Tell(why, PlainFileRefusal::NotPlain);
        return -1;
    }
    int flags = fcntl(fd, F_GETFL);
    if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

bool PlainFile_ReadAtMost(const std::string& path, size_t limit, bool followLinks, std::vector<uint8_t>* bytes,
                          bool* larger, PlainFileRefusal* why)
{
    bytes->clear();
    *larger = false;
    int fd = PlainFile_Open(path, followLinks, why);
    if (fd < 0) return false;
    struct stat info {};
    size_t size = fstat(fd, &info) == 0 && info.st_size > 0 ? size_t(info.st_size) : 0;
    // The size is a hint (the file may change while read): one byte past the limit tells a larger file.
    bytes->resize(size < limit ? size : limit);
    size_t got = 0;
    bool ok = true;
    for (;;) {
        if (got == bytes->size()) {
            if (got >= limit) {
                uint8_t probe;
                ssize_t more;
                do more = read(fd, &probe, 1);
                while (more < 0 && errno == EINTR);
                *larger = more > 0;
                break;
            }
            bytes->resize(got + (limit - got < 4096 ? limit - got : 4096));
        }
        ssize_t n = read(fd, bytes->data() + got, bytes->size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        got += size_t(n);
    }
    close(fd);
    bytes->resize(ok ? got : 0);
    if (!ok) Tell(why, PlainFileRefusal::Unreadable);
    return ok;
}

bool PlainFile_IsLink(const std::string& path)
{
    struct stat info {};
    return !path.empty() && lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}
