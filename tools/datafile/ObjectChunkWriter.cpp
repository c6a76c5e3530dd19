// Fixture writer for the OBJT chunk.
#include "tools/datafile/ObjectChunkWriter.h"

#include <cstring>

namespace datafile {

namespace {

constexpr int kEventTypes = 12;
constexpr int kActionWords = 16;

// Writes three nested lists: types, events of a type, actions of an event. Each of the twelve
// types gets a record, with a count of 0 when it has no events. Events keep their order within a
// type, and one whose type is outside 0 to 11 is not written.
void writeEvents(ChunkWriter& c, const ObjectDef& def)
{
    RecordList types = c.recordList(kEventTypes);
    for (int type = 0; type < kEventTypes; ++type) {
        c.markRecord(types, type);
        std::vector<const ObjectEventDef*> ofType;
        for (const ObjectEventDef& e : def.events)
            if (e.type == type) ofType.push_back(&e);
        RecordList events = c.recordList(ofType.size());
        for (size_t i = 0; i < ofType.size(); ++i) {
            c.markRecord(events, i);
            c.i32(ofType[i]->subtype);
            RecordList actions = c.recordList(1);
            c.markRecord(actions, 0);
            for (int w = 0; w < kActionWords; ++w) c.i32(w == 8 ? ofType[i]->codeIndex : 0);
        }
    }
}

} // namespace

ChunkWriter& writeObjectChunk(DataFileWriter& file, const std::vector<ObjectDef>& objects, int32_t formatVersion)
{
    ChunkWriter& c = file.chunk("OBJT");
    RecordList list = c.recordList(objects.size());
    for (size_t i = 0; i < objects.size(); ++i) {
        const ObjectDef& d = objects[i];
        if (!d.present) continue;
        c.markRecord(list, i);
        c.string(d.name).i32(d.sprite).i32(d.visible).i32(d.solid).i32(d.depth).i32(d.persistent);
        c.i32(d.parent).i32(d.mask);
        if (formatVersion > 5) {
            c.i32(d.usesPhysics).i32(d.sensor).i32(d.shape).f32(d.density).f32(d.restitution).i32(d.group);
            // The point count is written here, but the points come after the words that version 9
            // adds; in versions 6 to 8 they follow the count directly.
            c.f32(d.linearDamping).f32(d.angularDamping).i32(static_cast<int32_t>(d.points.size()));
            if (formatVersion >= 9) c.f32(d.friction).i32(d.awake).i32(d.kinematic);
            for (const auto& p : d.points) c.f32(p.first).f32(p.second);
        }
        writeEvents(c, d);
    }
    return c;
}

// Walks the chunk headers and stops at the first match; the outputs are left untouched when there
// is none. The tag needs at least four characters.
bool locateChunk(const std::vector<uint8_t>& file, const char* tag, size_t* bodyOffset, size_t* bodySize)
{
    // Reads a little-endian word. The loop condition keeps all eight header bytes inside the file
    // before this is used.
    auto word = [&](size_t at) {
        return uint32_t(file[at]) | uint32_t(file[at + 1]) << 8 | uint32_t(file[at + 2]) << 16 | uint32_t(file[at + 3]) << 24;
    };
    // Starts past the FORM tag and size. A chunk at 8 with a 20-byte body has that body at 16, and
    // the next header is at 8 + 8 + 20 = 36.
    for (size_t at = 8; at + 8 <= file.size();) {
        size_t size = word(at + 4);
        if (std::memcmp(&file[at], tag, 4) == 0) {
            *bodyOffset = at + 8;
            *bodySize = size;
            return true;
        }
        at += 8 + size;
    }
    return false;
}

} // namespace datafile
