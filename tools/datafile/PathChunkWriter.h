// Fixture writer for the PATH chunk: path records {name, kind, closed, precision, points}.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/datafile/DataFileWriter.h"

namespace datafile {

struct PathPointDef {
    float x = 0, y = 0, speed = 100;
};

struct PathDef {
    bool present = true; // false: an empty index (record offset 0)
    std::string name;
    int32_t kind = 0;
    bool closed = true;
    int32_t precision = 4;
    std::vector<PathPointDef> points;
    int32_t pointCountOverride = -1; // when 0 or more, written instead of the real count
};

ChunkWriter& writePathChunk(DataFileWriter& file, const std::vector<PathDef>& paths);

} // namespace datafile
