// Opening the files the runner reads on its own (data file, playback, caches): plain files only, checked
// before and after the open, so that a pipe, a device or a folder is refused at once and never blocks.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class PlainFileRefusal : int32_t {
    None = 0,
    Missing,    // nothing of that name
    NotPlain,   // a folder, a pipe, a device or a socket
    Link,       // a symbolic link where links are not followed
    Unreadable, // there, but the open or the read failed
};

// A read-only descriptor (close-on-exec, blocking reads) of the plain file at path, or -1 with the reason.
// Without followLinks, a path whose last part is a symbolic link is refused.
int PlainFile_Open(const std::string& path, bool followLinks, PlainFileRefusal* why = nullptr);

// Reads at most limit bytes of the plain file; *larger tells whether the file holds more than that (the rest
// is neither read nor held in memory). False, with nothing read, when the file is refused.
bool PlainFile_ReadAtMost(const std::string& path, size_t limit, bool followLinks, std::vector<uint8_t>* bytes,
                          bool* larger, PlainFileRefusal* why = nullptr);

// True when the last part of path is a symbolic link (whatever it points to, if anything).
bool PlainFile_IsLink(const std::string& path);
