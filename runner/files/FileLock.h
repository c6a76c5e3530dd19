// Locks that belong to a process: a whole-file record lock, which a process the holder forks (a message
// box's) never shares, and which goes with the process however it ends. Closing any descriptor of the file
// in the holding process lets the lock go, so each locked file is opened once.
#pragma once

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
// True for the error of a lock that the file system cannot keep at all (a network or user-space file
// system: ENOLCK, EOPNOTSUPP, EINVAL, ENOSYS), as against one that another process holds.
bool FileLock_NoLocks(int error);
// Tests: every lock refused with ENOLCK, as on a file system that keeps none; false gives them back.
void FileLock_RefuseLocksTestSeam(bool refuse);
