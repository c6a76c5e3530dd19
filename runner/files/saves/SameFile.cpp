// One file by its device and inode, and an open file's name still its own.
#include "runner/files/saves/SameFile.h"

bool SaveFile_OneFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool SaveFile_StillNamed(int fd, const std::string& path)
{
    struct stat opened, named;
    return fd >= 0 && fstat(fd, &opened) == 0 && opened.st_nlink > 0 && lstat(path.c_str(), &named) == 0 &&
           SaveFile_OneFile(opened, named);
}
