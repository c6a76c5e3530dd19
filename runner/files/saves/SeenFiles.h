// What this copy saw of a file of its save area, as the save area's record keeps it (SaveAreaSeen.h).
#pragma once
#include <cstdint>
#include <map>
#include <string>

struct SeenFile {
    uint64_t device = 0;
    uint64_t inode = 0;
    uint64_t size = 0;
    uint64_t modified = 0; // nanoseconds since the epoch
    uint64_t digest = 0;   // of the contents
    bool digested = false; // false for a file too large to read for it: its identity alone tells
};
// Keyed by the path below the area ('/' between its parts).
using SeenFiles = std::map<std::string, SeenFile>;

// A read whose record is kept for its reader instead of counting as seen (below).
struct SeenRead {
    std::string path; // full path; empty: no read of the area
    SeenFile file;
};
