// Fixture writer for the TMLN chunk: timeline records of {time, event record} moments, each event record
// one action whose word 8 is the code index (or no event record at all).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/datafile/DataFileWriter.h"

namespace datafile {

struct MomentDef {
    int32_t time = 0;
    int32_t codeIndex = 0;
    bool hasEvent = true; // false: event record offset 0
};

struct TimelineDef {
    bool present = true;
    std::string name;
    std::vector<MomentDef> moments;
};

ChunkWriter& writeTimelineChunk(DataFileWriter& file, const std::vector<TimelineDef>& timelines);

} // namespace datafile
