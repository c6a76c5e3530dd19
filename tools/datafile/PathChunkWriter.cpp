// Fixture writer for the PATH chunk.
#include "tools/datafile/PathChunkWriter.h"

namespace datafile {

ChunkWriter& writePathChunk(DataFileWriter& file, const std::vector<PathDef>& paths)
{
    ChunkWriter& c = file.chunk("PATH");
    RecordList list = c.recordList(paths.size());
    for (size_t i = 0; i < paths.size(); ++i) {
        const PathDef& p = paths[i];
        if (!p.present) continue;
        c.markRecord(list, i);
        c.string(p.name).i32(p.kind).i32(p.closed ? 1 : 0).i32(p.precision);
        // An override changes the count alone, and the real points are still written: with 5 over
        // two points, the record says 5 and holds 2. Zero is a valid override, so -1 stands for
        // none.
        c.i32(p.pointCountOverride >= 0 ? p.pointCountOverride : static_cast<int32_t>(p.points.size()));
        for (const PathPointDef& point : p.points) c.f32(point.x).f32(point.y).f32(point.speed);
    }
    return c;
}

} // namespace datafile
