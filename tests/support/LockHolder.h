// Which process holds a record lock on a file: what a second copy of the game would meet there.
#pragma once
#include <fcntl.h>
#include <unistd.h>

#include <string>

// The process holding a record lock on the file at the path, or 0.
inline pid_t Tests_LockHolder(const std::string& path)
{
    int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return 0;
    struct flock whole = {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    pid_t holder = fcntl(fd, F_GETLK, &whole) == 0 && whole.l_type != F_UNLCK ? whole.l_pid : 0;
    close(fd);
    return holder;
}
