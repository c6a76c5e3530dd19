// Fixture writer for the SCPT and GLOB chunks.
#include "tools/datafile/ScriptChunkWriter.h"

namespace datafile {

ChunkWriter& writeScriptChunk(DataFileWriter& file, const std::vector<ScriptDef>& scripts)
{
    ChunkWriter& c = file.chunk("SCPT");
    RecordList list = c.recordList(scripts.size());
    for (size_t i = 0; i < scripts.size(); ++i) {
        // Skipping a script leaves its slot unmarked without renumbering the scripts after it.
        if (!scripts[i].present) continue;
        c.markRecord(list, i);
        c.string(scripts[i].name).i32(scripts[i].codeIndex);
    }
    return c;
}

ChunkWriter& writeGlobalInitChunk(DataFileWriter& file, const std::vector<int32_t>& codeIndices)
{
    ChunkWriter& c = file.chunk("GLOB");
    // This chunk is a plain count followed by the values themselves, with no offset list, so
    // nothing is marked; an empty vector writes just a zero.
    c.u32(static_cast<uint32_t>(codeIndices.size()));
    for (int32_t index : codeIndices) c.i32(index);
    return c;
}

} // namespace datafile
