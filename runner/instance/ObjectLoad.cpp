// OBJT chunk: object records, their physics settings and event lists, read with every offset bounds-checked.
#include "runner/instance/ObjectLoad.h"

#include "runner/core/Console.h"
#include "runner/instance/ChunkWords.h"
#include "runner/instance/Event.h"
#include "runner/instance/Object.h"

#include <cstring>
#include <vector>

namespace {

// Turns the chunk into CObject entries of the object table. Object_Load checks the offset list,
// deletes the objects already in the table, then builds every listed record through LoadRecord,
// which hands the physics words to LoadPhysics and the event list to LoadEvents. A false from
// these climbs back to Object_Load, which reports it through Fail and stops. An object enters the
// table only once its record has been read whole, and parents are linked after the last record.
bool Fail(int32_t index, const char* what)
{
    Console_Output("Error on load\nObject %d: %s lies outside the data file\n", index, what);
    return false;
}

// Words 8 and on: the physics settings (format 6 and later); returns the offset after the points.
bool LoadPhysics(const ChunkWords& words, size_t record, int32_t version, CObject* object, size_t* after)
{
    ObjectPhysics& p = object->physics;
    int32_t uses = 0, sensor = 0, count = 0;
    bool ok = words.I32(record + 32, &uses) && words.I32(record + 36, &sensor) && words.I32(record + 40, &p.shape) &&
              words.F32(record + 44, &p.density) && words.F32(record + 48, &p.restitution) &&
              words.I32(record + 52, &p.group) && words.F32(record + 56, &p.linearDamping) &&
              words.F32(record + 60, &p.angularDamping) && words.I32(record + 64, &count);
    if (!ok) return false;
    p.uses = uses != 0;
    p.sensor = sensor != 0;
    size_t points = record + 68;
    // From format 9 on, three more words stand before the points and move them from record + 68 to
    // record + 80. With 3 points the event list then starts at record + 104.
    if (version >= 9) {
        int32_t awake = 0, kinematic = 0;
        if (!words.F32(record + 68, &p.friction) || !words.I32(record + 72, &awake) || !words.I32(record + 76, &kinematic))
            return false;
        p.awake = awake != 0;
        p.kinematic = kinematic != 0;
        points = record + 80;
    } else {
        p.friction = 0.2f;
        p.awake = true;
        p.kinematic = false;
    }
    // A point takes two words. The count is tested before the resize, so a negative or oversized
    // one allocates nothing, and the point reads below need no test of their own.
    if (count < 0 || !words.Fits(points, uint64_t(count) * 2)) return false;
    p.points.resize(count);
    for (int32_t i = 0; i < count; ++i) {
        words.F32(points + 8 * i, &p.points[i].x);
        words.F32(points + 8 * i + 4, &p.points[i].y);
    }
    *after = points + 8 * size_t(count);
    return true;
}

// The event-type list: per type an offset of {count, event offsets}; per event {subtype, action count, actions}.
bool LoadEvents(const ChunkWords& words, size_t list, CObject* object)
{
    uint32_t typeCount;
    // Once the whole offset list is known to fit, the loop reads single offsets untested. What an
    // offset points at is still tested, since it may lead anywhere. Types from EVENT_TYPE_COUNT on
    // are left unread.
    if (!words.U32(list, &typeCount) || !words.Fits(list + 4, typeCount)) return false;
    for (uint32_t type = 0; type < typeCount && type < EVENT_TYPE_COUNT; ++type) {
        uint32_t typeList = 0, eventCount = 0;
        words.U32(list + 4 + 4 * type, &typeList);
        if (!words.U32(typeList, &eventCount) || !words.Fits(typeList + 4, eventCount)) return false;
        for (uint32_t e = 0; e < eventCount; ++e) {
            uint32_t event = 0, actionCount = 0;
            int32_t subtype;
            words.U32(typeList + 4 + 4 * e, &event);
            if (!words.I32(event, &subtype) || !words.U32(event + 4, &actionCount)) return false;
            if (subtype < 0 || subtype >= OBJECT_INDEX_LIMIT) return false;
            int32_t codeIndex = -1;
            // Only the first action is looked at: its word at byte 32 is the code index. An event
            // without actions still gets a handler, but no code is loaded into it.
            if (actionCount > 0) {
                uint32_t firstAction;
                if (!words.U32(event + 8, &firstAction) || !words.I32(firstAction + 32, &codeIndex)) return false;
            }
            CEvent* handler = object->MakeEvent(static_cast<int32_t>(type), subtype);
            if (actionCount > 0) handler->LoadFromChunk(codeIndex);
        }
    }
    return true;
}

bool LoadRecord(const ChunkWords& words, size_t record, int32_t version, CObject* object)
{
    object->Clear();
    int32_t w[8];
    for (int i = 0; i < 8; ++i)
        if (!words.I32(record + 4 * i, &w[i])) return false;
    object->spriteIndex = w[1];
    // Only these three bits come from the record; any others stay as Clear left them. The words
    // are not in flag order: visible is word 2, solid word 3, persistent word 5.
    uint32_t flags = object->flags & ~uint32_t(OBJECT_FLAG_SOLID | OBJECT_FLAG_VISIBLE | OBJECT_FLAG_PERSISTENT);
    if (w[3]) flags |= OBJECT_FLAG_SOLID;
    if (w[2]) flags |= OBJECT_FLAG_VISIBLE;
    if (w[5]) flags |= OBJECT_FLAG_PERSISTENT;
    object->flags = flags;
    object->depth = w[4];
    object->parentIndex = w[6];
    Object_NoteHandlersChanged();
    object->maskIndex = w[7];
    size_t events = record + 32;
    if (version > 5 && !LoadPhysics(words, record, version, object, &events)) return false;
    return LoadEvents(words, events, object);
}

} // namespace

bool Object_Load(const DataChunk& chunk)
{
    ChunkWords words(chunk);
    uint32_t count;
    // The size is tested before 4 is taken from it, so the subtraction cannot wrap. A body of 20
    // bytes holds the count and at most 4 offsets.
    if (!words.U32(chunk.bodyOffset, &count) || chunk.bodySize < 4 || (chunk.bodySize - 4) / 4 < count)
        return Fail(-1, "the object list");
    // A file that carries the list twice: the second replaces the whole first one, also the objects it
    // does not list again.
    std::vector<int32_t> earlier;
    // The indices are gathered first because Object_Delete changes the table, which must not
    // happen while Object_ForEach is walking it.
    Object_ForEach([](CObject* object, void* list) { static_cast<std::vector<int32_t>*>(list)->push_back(object->index); },
                   &earlier);
    for (int32_t index : earlier) Object_Delete(index);
    Object_SetCount(static_cast<int32_t>(count));
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t record = 0;
        words.U32(chunk.bodyOffset + 4 + 4 * i, &record);
        // A zero offset marks an index without an object; it still counts towards Object_Count.
        if (record == 0) continue;
        auto* object = new CObject(static_cast<int32_t>(i));
        uint32_t nameOffset = 0;
        if (!words.U32(record, &nameOffset) || !LoadRecord(words, record, chunk.formatVersion, object)) {
            // The object is not in the table yet, so it must be freed here. Objects inserted
            // before it stay there.
            delete object;
            return Fail(static_cast<int32_t>(i), "a record");
        }
        // The name must be set before the insert, which passes it on to the name registry.
        object->SetName(words.Text(nameOffset));
        Object_Insert(object);
    }
    // Linking waits for the full table because a parent may have a higher index than its child.
    Object_LinkParents();
    // A parent that names no object ends every chain walk at its child; say so once per object.
    Object_ForEach(
        [](CObject* object, void*) {
            if (object->parentIndex >= 0 && !object->parent)
                Console_Output("Object %s: parent index %d names no object\n", object->name ? object->name : "<undefined>",
                               object->parentIndex);
        },
        nullptr);
    return true;
}
