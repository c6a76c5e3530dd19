// Timelines: moments (a step number and an event or a script), the timeline table and the TMLN chunk.
#pragma once
#include <cstdint>
#include <vector>

#include "runner/instance/ObjectLoad.h"

class CEvent;

// A moment's action: an event the timeline owns, or a script index stored as 2 x index + 1 (events lie
// at even addresses, so the low bit tells them apart); 0 runs nothing.
struct TimeLineEntry {
    uintptr_t bits = 0;

    static TimeLineEntry FromEvent(CEvent* event) { return {reinterpret_cast<uintptr_t>(event)}; }
    static TimeLineEntry FromScript(int32_t script) { return {uintptr_t(uint32_t(script)) * 2 + 1}; }
    bool IsEmpty() const { return bits == 0; }
    bool IsScript() const { return bits & 1; }
    int32_t ScriptIndex() const { return static_cast<int32_t>(bits / 2); }
    CEvent* Event() const { return IsScript() ? nullptr : reinterpret_cast<CEvent*>(bits); }
};

class CTimeLine {
public:
    CTimeLine() = default;
    virtual ~CTimeLine();
    CTimeLine(const CTimeLine&) = delete;
    CTimeLine& operator=(const CTimeLine&) = delete;

    int32_t GetMomentCount() const { return static_cast<int32_t>(entries_.size()); }
    int32_t GetMomentTime(int32_t moment) const;          // 0 for a bad moment
    TimeLineEntry GetMomentEntry(int32_t moment) const;   // empty for a bad moment
    int32_t FindMoment(int32_t time) const;               // exactly that time, or -1
    int32_t FindMomentAtOrAfter(double time) const;       // the count when none
    int32_t FindMomentAtOrBefore(double time) const;      // -1 when none
    void AddMomentScript(int32_t time, int32_t script);
    void SetMomentScript(int32_t time, int32_t script);
    void ClearMoment(int32_t time);
    void Clear();
    // Fills the timeline from its TMLN record; false when the record runs out of the file.
    bool LoadFromChunk(const DataChunk& chunk, uint32_t record);
    bool Prepare();
    // Appends a moment holding an event (the loader and tests use it); the times must stay ascending.
    void AppendMomentEvent(int32_t time, CEvent* event);

private:
    static void Drop(TimeLineEntry entry);
    std::vector<TimeLineEntry> entries_;
    std::vector<int32_t> times_;
};

// Frees any table and makes an empty one.
void TimeLine_Init();
// Reads TMLN into the table; a record, list or text outside the file fails with a console line.
bool TimeLine_Load(const DataChunk& chunk);
bool TimeLine_Prepare();
void TimeLine_Free();
int32_t TimeLine_Number();
bool TimeLine_Exists(int32_t index);
const char* TimeLine_GetName(int32_t index);
int32_t TimeLine_Find(const char* name);
CTimeLine* TimeLine_Data(int32_t index);
int32_t TimeLine_Add();
bool TimeLine_Delete(int32_t index);
