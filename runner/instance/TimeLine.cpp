// Timelines: moments kept in ascending time order, the table of timelines with their names, the TMLN loader.
#include "runner/instance/TimeLine.h"

#include "runner/instance/InstanceState.h"
#include "runner/core/NameRegistry.h"
#include "runner/core/Console.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/ScriptValue.h"
#include "runner/instance/ChunkWords.h"
#include "runner/instance/Event.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

// Keeps each timeline as two parallel vectors, times and entries, where one index means the same
// moment in both. Searches by range and sorted insertion count on the times ascending. An entry
// holds either a script index or an event that the timeline owns, so an entry is dropped before it
// is overwritten or erased. TimeLine_Load fills the global table from the data file and
// TimeLine_Prepare then prepares the events. Deleting a timeline leaves an empty slot, so the
// indices of the others hold.
CTimeLine::~CTimeLine() { Clear(); }

void CTimeLine::Drop(TimeLineEntry entry)
{
    // A script entry is just an index and owns nothing; only an event has to be deleted.
    if (!entry.IsScript()) delete entry.Event();
}

int32_t CTimeLine::GetMomentTime(int32_t moment) const
{
    // 0 is also a valid time, so callers that need to tell the two apart must check the moment's
    // range first.
    return moment < 0 || moment >= GetMomentCount() ? 0 : times_[moment];
}

TimeLineEntry CTimeLine::GetMomentEntry(int32_t moment) const
{
    return moment < 0 || moment >= GetMomentCount() ? TimeLineEntry{} : entries_[moment];
}

int32_t CTimeLine::FindMoment(int32_t time) const
{
    for (int32_t i = 0; i < GetMomentCount(); ++i)
        if (times_[i] == time) return i;
    return -1;
}

// Returns the moment count when nothing is late enough. With times 10, 20, 30, a time of 15 gives
// 1, 30 gives 2 and 31 gives 3; an empty timeline gives 0, which is its count.
int32_t CTimeLine::FindMomentAtOrAfter(double time) const
{
    int32_t count = GetMomentCount();
    if (count == 0 || time > double(times_[count - 1])) return count;
    for (int32_t i = 0; i < count; ++i)
        if (double(times_[i]) >= time) return i;
    // Reached for a NaN time, for which every comparison above is false.
    return count;
}

// The mirror search, with -1 for nothing early enough: among 10, 20, 30, a time of 15 gives 0 and
// 5 gives -1.
int32_t CTimeLine::FindMomentAtOrBefore(double time) const
{
    int32_t count = GetMomentCount();
    if (count == 0 || time < double(times_[0])) return -1;
    for (int32_t i = count - 1; i >= 0; --i)
        if (double(times_[i]) <= time) return i;
    return -1;
}

void CTimeLine::AddMomentScript(int32_t time, int32_t script)
{
    // A time that already has a moment keeps its entry; SetMomentScript is the one that replaces.
    if (FindMoment(time) >= 0) return;
    int32_t at = 0;
    while (at < GetMomentCount() && times_[at] < time) ++at;
    // Both vectors get the new element at the same position to stay aligned: adding 20 to 10, 30
    // inserts at 1.
    entries_.insert(entries_.begin() + at, TimeLineEntry::FromScript(script));
    times_.insert(times_.begin() + at, time);
}

void CTimeLine::SetMomentScript(int32_t time, int32_t script)
{
    int32_t moment = FindMoment(time);
    if (moment < 0) return;
    // The old entry may hold an event, which would leak if it were simply overwritten.
    Drop(entries_[moment]);
    entries_[moment] = TimeLineEntry::FromScript(script);
}

void CTimeLine::ClearMoment(int32_t time)
{
    int32_t moment = FindMomentAtOrAfter(time);
    // The search may stop at a later moment, so the time has to match exactly before anything is
    // erased.
    if (moment >= GetMomentCount() || times_[moment] != time) return;
    Drop(entries_[moment]);
    entries_.erase(entries_.begin() + moment);
    times_.erase(times_.begin() + moment);
}

void CTimeLine::Clear()
{
    for (TimeLineEntry entry : entries_) Drop(entry);
    entries_.clear();
    times_.clear();
}

void CTimeLine::AppendMomentEvent(int32_t time, CEvent* event)
{
    // Takes ownership of the event. Nothing is sorted or compared here, so callers must append in
    // ascending time order.
    entries_.push_back(TimeLineEntry::FromEvent(event));
    times_.push_back(time);
}

bool CTimeLine::LoadFromChunk(const DataChunk& chunk, uint32_t record)
{
    Clear();
    ChunkWords words(chunk);
    uint32_t count;
    // Each moment takes two words, its time and its event offset. The count is widened to 64 bits
    // so that doubling it cannot wrap, and it is checked before the vectors reserve room for it.
    if (!words.U32(record + 4, &count) || !words.Fits(record + 8, uint64_t(count) * 2)) return false;
    entries_.reserve(count);
    times_.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        int32_t time = 0;
        uint32_t eventRecord = 0;
        // The pairs start 8 bytes into the record, after the name offset and the count: moment 2
        // has its time at record + 24 and its event offset at record + 28.
        words.I32(record + 8 + 8 * i, &time);
        words.U32(record + 12 + 8 * i, &eventRecord);
        auto* event = new CEvent();
        // Appended before its record is read, so the timeline already owns the event if a return
        // below cuts the load short. A moment without an event record or actions keeps the empty
        // event.
        AppendMomentEvent(time, event);
        if (eventRecord == 0) continue;
        // The event record: action count, then action offsets; word 8 of the first action is the code index.
        uint32_t actions = 0, firstAction = 0;
        int32_t codeIndex = -1;
        if (!words.U32(eventRecord, &actions)) return false;
        if (actions == 0) continue;
        if (!words.U32(eventRecord + 4, &firstAction) || !words.I32(firstAction + 32, &codeIndex)) return false;
        event->LoadFromChunk(codeIndex);
    }
    return true;
}

bool CTimeLine::Prepare()
{
    g_Core.execution.eventType = EVENT_TIMELINE_MOMENT;
    for (int32_t i = 0; i < GetMomentCount(); ++i) {
        // On failure the early return leaves this number, the event type and the object index set
        // by TimeLine_Prepare at the moment that failed.
        g_Core.execution.eventNumber = times_[i];
        if (CEvent* event = entries_[i].Event(); event && !event->Prepare()) return false;
    }
    return true;
}

void TimeLine_Init() { TimeLine_Free(); }

bool TimeLine_Load(const DataChunk& chunk)
{
    TimeLine_Free();
    uint32_t count;
    if (!ChunkWords_ListCount(chunk, &count)) {
        Console_Output("Error on load\nThe time line list lies outside the data file\n");
        return false;
    }
    ChunkWords words(chunk);
    g_Instance.timeLines.resize(count);
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t record = 0, nameOffset = 0;
        words.U32(chunk.bodyOffset + 4 + 4 * i, &record);
        // A zero offset leaves the slot without a timeline, and TimeLine_Exists is false for it.
        if (record == 0) continue;
        auto timeline = std::make_unique<CTimeLine>();
        const char* name = words.U32(record, &nameOffset) ? words.Text(nameOffset) : nullptr;
        if (!name || !timeline->LoadFromChunk(chunk, record)) {
            timeline.reset();
            // One bad record empties the whole table and the registered names, so no partly loaded
            // set remains.
            TimeLine_Free();
            Console_Output("Error on load\nTime line %u: a record lies outside the data file\n", i);
            return false;
        }
        g_Instance.timeLines[i].timeline = std::move(timeline);
        g_Instance.timeLines[i].name = name;
        Names_SetTimeline(int32_t(i), name); // the error report's name
    }
    return true;
}

bool TimeLine_Prepare()
{
    for (size_t i = 0; i < g_Instance.timeLines.size(); ++i) {
        if (!g_Instance.timeLines[i].timeline) continue;
        g_Core.execution.objectIndex = static_cast<int32_t>(i);
        if (!g_Instance.timeLines[i].timeline->Prepare()) return false;
    }
    return true;
}

void TimeLine_Free()
{
    g_Instance.timeLines.clear();
    Names_ClearTimelines();
}

// Counts empty slots too, so it bounds the indices rather than telling how many timelines exist.
int32_t TimeLine_Number() { return static_cast<int32_t>(g_Instance.timeLines.size()); }

bool TimeLine_Exists(int32_t index) { return TimeLine_Data(index) != nullptr; }

const char* TimeLine_GetName(int32_t index)
{
    return TimeLine_Exists(index) ? g_Instance.timeLines[index].name.c_str() : "<undefined>";
}

int32_t TimeLine_Find(const char* name)
{
    if (!name) return -1;
    // The first match wins when names repeat, and empty slots are passed over.
    for (size_t i = 0; i < g_Instance.timeLines.size(); ++i)
        if (g_Instance.timeLines[i].timeline && g_Instance.timeLines[i].name == name) return static_cast<int32_t>(i);
    return -1;
}

CTimeLine* TimeLine_Data(int32_t index)
{
    return index < 0 || index >= TimeLine_Number() ? nullptr : g_Instance.timeLines[index].timeline.get();
}

int32_t TimeLine_Add()
{
    // The new index is the table's size, so slots freed by TimeLine_Delete are not reused. In a
    // table of 3 the new timeline gets index 3 and the name __newtimeline3.
    int32_t index = TimeLine_Number();
    char name[32];
    std::snprintf(name, sizeof name, "__newtimeline%d", index);
    g_Instance.timeLines.push_back({std::make_unique<CTimeLine>(), name});
    Names_SetTimeline(index, name);
    return index;
}

bool TimeLine_Delete(int32_t index)
{
    if (!TimeLine_Exists(index)) return false;
    // Assigning an empty slot destroys the timeline and its events but keeps the table's length.
    g_Instance.timeLines[index] = TimeLineSlot{};
    Names_SetTimeline(index, nullptr);
    return true;
}
