// Fixture writer for the TMLN chunk.
#include "tools/datafile/TimelineChunkWriter.h"

namespace datafile {

namespace {
// Number of 32-bit words in one action record.
constexpr int kActionWords = 16;
} // namespace

ChunkWriter& writeTimelineChunk(DataFileWriter& file, const std::vector<TimelineDef>& timelines)
{
    ChunkWriter& c = file.chunk("TMLN");
    RecordList list = c.recordList(timelines.size());
    for (size_t i = 0; i < timelines.size(); ++i) {
        const TimelineDef& t = timelines[i];
        if (!t.present) continue;
        // The event records go before the timeline record, which points at them.
        std::vector<Label> events;
        for (const MomentDef& m : t.moments) {
            // A label is stored even for a moment without an event, so that events[k] stays in
            // step with moments[k]; the unused label is never written out.
            events.push_back(c.here());
            if (!m.hasEvent) continue;
            RecordList actions = c.recordList(1);
            c.markRecord(actions, 0);
            // Every word is zero except word 8, which carries the code index.
            for (int w = 0; w < kActionWords; ++w) c.i32(w == 8 ? m.codeIndex : 0);
        }
        // Marked after the event records, so the slot points at the timeline's name; the moments
        // then follow as pairs of time and event offset.
        c.markRecord(list, i);
        c.string(t.name).u32(static_cast<uint32_t>(t.moments.size()));
        for (size_t k = 0; k < t.moments.size(); ++k) {
            c.i32(t.moments[k].time);
            if (t.moments[k].hasEvent) c.offsetTo(events[k]);
            else c.nullOffset();
        }
    }
    return c;
}

} // namespace datafile
