// Fixture writer for the SCPT chunk (script records: name, code index) and the GLOB chunk (code indices).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/datafile/DataFileWriter.h"

namespace datafile {

struct ScriptDef {
    bool present = true; // false: an empty index (record offset 0)
    std::string name;
    int32_t codeIndex = 0;
};

ChunkWriter& writeScriptChunk(DataFileWriter& file, const std::vector<ScriptDef>& scripts);
ChunkWriter& writeGlobalInitChunk(DataFileWriter& file, const std::vector<int32_t>& codeIndices);

} // namespace datafile
