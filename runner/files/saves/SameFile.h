// Whether two statuses are of one file, and whether an open file still has its name.
#pragma once
#include <sys/stat.h>

#include <string>

// The same file (device and inode) by the two statuses.
bool SaveFile_OneFile(const struct stat& a, const struct stat& b);
// True while the path leads to the open file itself: the file was neither removed nor replaced at the name.
bool SaveFile_StillNamed(int fd, const std::string& path);
