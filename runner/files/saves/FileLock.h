// Locks that belong to a process: a whole-file record lock, which a process the holder forks (a message
// box's) never shares, and which goes with the process however it ends. Closing any descriptor of the file
// in the holding process lets the lock go, so each locked file is opened once. A folder is marked with a
// shared lock of its open description instead (a folder cannot be opened for writing, and the process
// opens its folders all the time), which goes once that description is closed or the process ends.
#pragma once
#include <sys/stat.h>

// A descriptor closed with its owner (move-only).
class FileLock {
public:
    FileLock() = default;
    explicit FileLock(int fd) : fd_(fd) {}
    FileLock(FileLock&& other) noexcept : fd_(other.Release()) {}
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();
    int Fd() const { return fd_; }
    int Release();

private:
    int fd_ = -1;
};

// Takes a write lock on the whole open file without waiting; false when another process holds one (errno
// EAGAIN or EACCES) or the file system keeps no locks (FileLock_NoLocks).
bool FileLock_Take(int fd);
// Takes a shared lock on the whole open file or folder, held by this open description; false as above.
bool FileLock_TakeShared(int fd);
// Whether another open description than this one holds a lock on the whole file or folder: 1 yes, 0 no, -1
// when it cannot be told (errno; FileLock_NoLocks for a file system that keeps none).
int FileLock_HeldByOther(int fd);
// The process holding a record lock on the file of that status (its device and inode), as the system's
// list of locks names it; 0 when none does, or it cannot be told. A file another user's game locked, which
// this process may not even open, is known so.
long FileLock_HolderOf(const struct stat& st);
// True for the error of a lock that the file system cannot keep at all (a network or user-space file
// system: ENOLCK, EOPNOTSUPP, EINVAL, ENOSYS), as against one that another process holds.
bool FileLock_NoLocks(int error);
// Tests: every lock refused with ENOLCK, as on a file system that keeps none; false gives them back.
void FileLock_RefuseLocksTestSeam(bool refuse);
