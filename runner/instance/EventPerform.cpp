// Performing events: handler lookup, the nesting guard, the current event and the room-change filter.
#include "runner/instance/EventPerform.h"

#include "runner/core/CoreState.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/GameState.h"
#include "runner/core/ProcessState.h"
#include "runner/core/ValueConversion.h"
#include "runner/instance/DenseForm.h"
#include "runner/instance/Event.h"
#include "runner/instance/EventDense.h"
#include "runner/instance/EventExecute.h"
#include "runner/instance/EventRangeState.h"
#include "runner/instance/EventRoom.h"
#include "runner/instance/EventVisit.h"
#include "runner/instance/InstanceHooks.h"
#include "runner/instance/Instance.h"
#include "runner/instance/Object.h"
#include "runner/instance/RoomInstances.h"
#include "runner/instance/Script.h"
#include "runner/instance/TimeLine.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"

namespace {


// Keeps the error report's view of the running event in step with the current event.
void SetCurrent(int32_t object, int32_t type, int32_t number)
{
    g_CurrentEvent.object = object;
    g_CurrentEvent.type = type;
    g_CurrentEvent.number = number;
    g_Core.execution.objectIndex = object;
    g_Core.execution.eventType = type;
    g_Core.execution.eventNumber = number;
}

struct SavedEvent {
    int32_t object, type, number;
    SavedEvent() : object(g_CurrentEvent.object), type(g_CurrentEvent.type), number(g_CurrentEvent.number) {}
    void Restore() const { SetCurrent(object, type, number); }
};

// Walks the chain from the object; out follows it. A chain longer than the table has met a parent loop.
CEvent* FindInChain(int32_t objectIndex, int32_t type, int32_t subtype, int32_t* out)
{
    *out = objectIndex;
    int32_t steps = Object_Count() + 1;
    for (CObject* object = Object_Get(objectIndex); object && steps-- > 0;) {
        if (CEvent* event = object->GetEvent(type, subtype)) return event;
        if (type < 0 || type >= EVENT_TYPE_COUNT || subtype < 0) return nullptr;
        if (object->parentIndex < 0) return nullptr;
        *out = object->parentIndex;
        object = Object_Get(object->parentIndex);
    }
    return nullptr;
}

// Subtypes above this are looked up each time rather than given a cache entry.
constexpr int32_t kCachedSubtypes = 1 << 16;

CEvent* ResolveHandler(int32_t objectIndex, int32_t type, int32_t subtype, int32_t* handlerObject)
{
    int32_t out = objectIndex;
    CEvent* event = FindInChain(objectIndex, type, subtype, &out);
    if (!event && type == EVENT_COLLISION) {
        const CObject* other = Object_Get(subtype);
        int32_t steps = Object_Count() + 1;
        for (const CObject* ancestor = other && other->parentIndex >= 0 ? Object_Get(other->parentIndex) : nullptr;
             ancestor && !event && steps-- > 0;
             ancestor = ancestor->parentIndex >= 0 ? Object_Get(ancestor->parentIndex) : nullptr)
            event = FindInChain(objectIndex, type, ancestor->index, &out);
    }
    *handlerObject = out;
    return event;
}

} // namespace

bool Event_CurrentRoom(EventRoomInfo* out)
{
    *out = EventRoomInfo{};
    const RoomVariableFields* room = g_Instance.builtins.room;
    if (!room) return false;
    out->persistent = room->persistent;
    out->width = room->width;
    out->height = room->height;
    return true;
}

int32_t Event_RoomFrameRate()
{
    const RoomVariableFields* room = g_Instance.builtins.room;
    if (!room) return 0;
    const double rate = g_Core.game.frameClockOn ? g_Core.game.clock.GetFPS() : room->speed;
    if (!(rate > 0)) return 0;
    return rate >= 2147483647.0 ? 2147483647 : static_cast<int32_t>(rate);
}

bool Event_ViewRect(int32_t index, int32_t rect[4])
{
    const RoomVariableFields* room = g_Instance.builtins.room;
    if (!room || !room->viewsEnabled || index < 0 || index >= ROOM_SLOT_COUNT) return false;
    const RoomView& view = room->views[index];
    if (!view.visible) return false;
    rect[0] = Real_ClampToInt32(view.xview);
    rect[1] = Real_ClampToInt32(view.yview);
    rect[2] = Real_ClampToInt32(double(view.xview) + view.wview);
    rect[3] = Real_ClampToInt32(double(view.yview) + view.hview);
    return true;
}

// The chain is walked once per object and event; the answer is kept until the handler generation changes.
CEvent* Event_FindHandler(int32_t objectIndex, int32_t type, int32_t subtype, int32_t* handlerObject)
{
    int32_t owner = objectIndex;
    CObject* object = type >= 0 && type < EVENT_TYPE_COUNT && subtype >= 0 && subtype < kCachedSubtypes
                          ? Object_Get(objectIndex)
                          : nullptr;
    CEvent* event;
    if (object) {
        std::vector<HandlerCacheEntry>& cache = object->handlerCache[type];
        if (static_cast<size_t>(subtype) >= cache.size()) cache.resize(static_cast<size_t>(subtype) + 1);
        HandlerCacheEntry& entry = cache[static_cast<size_t>(subtype)];
        const uint64_t now = Object_HandlersGeneration();
        if (entry.generation != now) {
            entry.event = ResolveHandler(objectIndex, type, subtype, &entry.owner);
            entry.generation = now;
        }
        event = entry.event;
        owner = entry.owner;
    } else {
        event = ResolveHandler(objectIndex, type, subtype, &owner);
    }
    if (handlerObject) *handlerObject = owner;
    return event;
}

namespace {

// Runs a resolved handler under the nesting guard, with the current event set to it.
void RunHandler(CInstance* self, CInstance* other, CEvent* event, int32_t owner, int32_t type, int32_t subtype)
{
    if (++g_CurrentEvent.depth > EVENT_MAX_DEPTH) {
        Error_ReportRuntime("PerformEvent recursion depth failure - check for infinite loops, check objects for parenting",
                            true);
        --g_CurrentEvent.depth;
        return;
    }
    SavedEvent saved;
    SetCurrent(owner, type, subtype);
    event->Execute(self, other);
    --g_CurrentEvent.depth;
    saved.Restore();
}

} // namespace

void Event_PerformCore(CInstance* self, CInstance* other, int32_t objectIndex, int32_t type, int32_t subtype)
{
    int32_t owner = objectIndex;
    CEvent* event = Event_FindHandler(objectIndex, type, subtype, &owner);
    if (event) RunHandler(self, other, event, owner, type, subtype);
}

namespace {

// The handler's code when it is a compiled function the walk may call directly; null otherwise.
const CCode* CompiledBody(const CEvent* event)
{
    return event && g_Core.codeExecutionEnabled && event->code && Code_RunsCompiled(event->code) ? event->code : nullptr;
}

// The run state of one object's walk. Each handler gets the nesting depth one up, the current event set to
// its own, argument_relative cleared, the error flag clear and (a compiled body) the code name its own; the
// outer current event, argument_relative and code name are kept aside once and put back once, when the
// walk ends or before anything other than the walk itself runs (only the visit rule and the handler
// look-up, which read none of them, run between two handlers).
class ListedRun {
public:
    bool entered() const { return entered_; }
    void Enter()
    {
        relative_ = g_Core.argumentRelative;
        outerName_ = g_Core.execution.codeName;
        entered_ = true;
    }
    void Leave()
    {
        if (!entered_) return;
        g_Core.execution.codeName = outerName_;
        g_Core.argumentRelative = relative_;
        saved_.Restore();
        entered_ = false;
    }
    // One handler: a compiled body called directly, anything else through the event's code.
    [[gnu::always_inline]] static void Run(CEvent* event, const CCode* body, CInstance* instance, int32_t owner,
                                           int32_t type, int32_t subtype)
    {
        ++g_CurrentEvent.depth;
        SetCurrent(owner, type, subtype);
        g_Core.argumentRelative = false;
        if (body) {
            g_Core.runtimeErrors.occurred = false;
            g_Core.execution.codeName = body->name;
            if (g_Process.profilerFrameSampling) [[unlikely]] {
                ProfileScope sample(PROFILE_CODE, uint32_t(body->index));
                body->compiled->function(instance, instance);
            } else {
                body->compiled->function(instance, instance);
            }
        } else {
            Code_ExecuteDiscarding(instance, instance, event->code);
        }
        --g_CurrentEvent.depth;
    }

private:
    const SavedEvent saved_;
    const char* outerName_ = nullptr;
    bool relative_ = false;
    bool entered_ = false;
};

} // namespace

namespace {

bool g_LoopForms = true; // kept: a test seam (Event_SetLoopFormsTestSeam) that the comparison of both dispatches sets

// An object's handler for the walk's event, as last looked up.
struct ListedHandler {
    CEvent* event = nullptr;
    int32_t owner = -1;
    uint64_t resolved = 0;
    const CCode* body = nullptr;
};

ListedHandler ResolveListed(int32_t objectIndex, int32_t type, int32_t subtype)
{
    ListedHandler h;
    h.event = Event_FindHandler(objectIndex, type, subtype, &h.owner);
    h.resolved = Object_HandlersGeneration();
    h.body = CompiledBody(h.event);
    return h;
}

// The handler's loop form when the rest of the walk may run through it, else null.
CompiledLoop LoopOf(const ListedHandler& h)
{
    if (!g_LoopForms || !h.body || !h.body->compiled->loop || g_Process.profilerFrameSampling) return nullptr;
    if (g_CurrentEvent.depth >= EVENT_MAX_DEPTH || g_Core.pendingRoom != ROOM_NONE) return nullptr;
    return h.body->compiled->loop;
}

// One visitable instance, as PerformEvent would run it.
[[gnu::always_inline]] inline void VisitListed(ListedHandler& h, ListedRun& run, CInstance* instance,
                                               int32_t objectIndex, int32_t type, int32_t subtype)
{
    if (instance->object_index != objectIndex || g_Core.pendingRoom != ROOM_NONE) [[unlikely]] {
        run.Leave();
        if (instance->object_index != objectIndex) {
            PerformEvent(instance, instance, type, subtype);
            return;
        }
        if (!Event_PassesRoomChangeFilter(instance, type)) return;
    }
    if (Object_HandlersGeneration() != h.resolved) [[unlikely]]
        h = ResolveListed(objectIndex, type, subtype);
    if (!h.event) return;
    if (g_CurrentEvent.depth >= EVENT_MAX_DEPTH) [[unlikely]] {
        run.Leave();
        RunHandler(instance, instance, h.event, h.owner, type, subtype);
        return;
    }
    if (!run.entered()) run.Enter();
    ListedRun::Run(h.event, h.body, instance, h.owner, type, subtype);
}

// The instances the loop form takes, run through it with the nesting depth one up for the whole range (the
// range sets the rest of the event state for each, as ListedRun::Run does). The run state is entered.
// Stops at the walk's end or at an instance the loop form leaves to VisitListed; that instance is returned.
CInstance* RunLoop(CompiledLoop loop, ListedHandler h, ObjectInstanceList::Walk& walk, uint64_t pass,
                   int32_t objectIndex, int32_t type, int32_t subtype)
{
    ++g_CurrentEvent.depth;
    EventRangeState state{walk};
    EventRange range(state, EventRangeView{.walk = &walk.Place(),
                                           .visitLimit = InstanceVisitLimit(pass),
                                           .objectIndex = objectIndex,
                                           .owner = h.owner,
                                           .type = type,
                                           .number = subtype,
                                           .depth = g_CurrentEvent.depth,
                                           .codeName = h.body->name,
                                           .generation = h.resolved});
    loop(range);
    --g_CurrentEvent.depth;
    return range.view.held;
}

// A row the dense form hands back, visited as the walk would visit it; the dense run goes on while the
// handler's dense form still may.
struct DenseVisit {
    ListedHandler& h;
    ListedRun& run;
    const DenseForm* form;
    int32_t objectIndex, type, subtype;
};

bool VisitHandedBack(void* context, CInstance* instance)
{
    DenseVisit& v = *static_cast<DenseVisit*>(context);
    VisitListed(v.h, v.run, instance, v.objectIndex, v.type, v.subtype);
    return LoopOf(v.h) && v.h.body->compiled->dense == v.form && Object_HandlersGeneration() == v.h.resolved;
}

} // namespace

void Event_SetLoopFormsTestSeam(bool on) { g_LoopForms = on; }

// The walk of Event_VisitListed with PerformEvent on each instance, the handler looked up once per object:
// it is looked up again when the handler generation moves on, and an instance listed under an object it is
// leaving (an object change waits) takes the whole path. Whether the handler is a compiled body is decided
// with the look-up, not per instance; a compiled body with a loop form runs every instance it can take.
void Event_PerformListed(int32_t type, int32_t subtype, uint64_t pass)
{
    const EventObjectList& list = Event_ObjectList(type, subtype);
    for (int32_t i = 0; i < list.count; ++i) {
        const int32_t objectIndex = list.objects[i];
        CObject* object = Object_Get(objectIndex);
        // An object with no instance now has none this pass can visit (one made during the pass is not
        // visited in it): its handler is neither looked up nor entered, so that its code is not touched.
        if (!object || !object->instances.head) continue;
        ListedHandler h = ResolveListed(objectIndex, type, subtype);
        ListedRun run;
        ObjectInstanceList::Walk walk(object->instances);
        // The dense form over the whole list when it may take it; then the loop form while it may run; once
        // it may not, the rest of the walk one instance at a time.
        if (LoopOf(h) && h.body->compiled->dense) {
            DenseVisit visit{h, run, h.body->compiled->dense, objectIndex, type, subtype};
            EventDense_Run(object, visit.form, walk, pass, VisitHandedBack, &visit);
        }
        while (CompiledLoop loop = LoopOf(h)) {
            if (!run.entered()) run.Enter();
            CInstance* held = RunLoop(loop, h, walk, pass, objectIndex, type, subtype);
            if (!held) break;
            VisitListed(h, run, held, objectIndex, type, subtype);
        }
        while (CInstance* instance = walk.Next())
            if (Event_Visitable(instance, pass)) VisitListed(h, run, instance, objectIndex, type, subtype);
        run.Leave();
    }
}

bool Event_PassesRoomChangeFilter(const CInstance* self, int32_t type)
{
    if (g_Core.pendingRoom == ROOM_NONE) return true;
    if (type != EVENT_CREATE && type != EVENT_DESTROY && type != EVENT_ALARM && type != EVENT_OTHER) return false;
    EventRoomInfo room;
    bool roomPersistent = Event_CurrentRoom(&room) && room.persistent;
    return self->persistent || roomPersistent;
}

void PerformEvent(CInstance* self, CInstance* other, int32_t type, int32_t subtype)
{
    if (!self || !Event_PassesRoomChangeFilter(self, type)) return;
    Event_PerformCore(self, other, self->object_index, type, subtype);
}

void Event_PerformObject(CInstance* self, CInstance* other, int32_t objectIndex, int32_t type, int32_t subtype)
{
    if (!self || !Event_PassesRoomChangeFilter(self, type)) return;
    Event_PerformCore(self, other, objectIndex, type, subtype);
}

void Event_PerformAll(int32_t type, int32_t subtype)
{
    EventRoomInfo room;
    if (g_Core.pendingRoom != ROOM_NONE || !Event_CurrentRoom(&room)) return;
    for (CInstance* instance = RoomList_Active().head; instance;) {
        CInstance* next = instance->next;
        if (instance->IsLive() && Event_PassesRoomChangeFilter(instance, type))
            Event_PerformCore(instance, instance, instance->object_index, type, subtype);
        instance = next;
    }
}

void Event_PerformTimelineMoment(CInstance* self, CInstance* other, int32_t timelineIndex, int32_t moment)
{
    if (g_Core.pendingRoom != ROOM_NONE) return;
    CTimeLine* timeline = TimeLine_Data(timelineIndex);
    if (!timeline || moment < 0 || moment >= timeline->GetMomentCount()) return;
    TimeLineEntry entry = timeline->GetMomentEntry(moment);
    if (entry.IsEmpty()) return;
    SavedEvent saved;
    SetCurrent(timelineIndex, EVENT_TIMELINE_MOMENT, timeline->GetMomentTime(moment));
    if (entry.IsScript()) {
        ScriptValue result = Value_MakeUndefined();
        Script_Perform(entry.ScriptIndex(), self, other, 0, &result, nullptr);
        Value_Release(&result);
    } else {
        entry.Event()->Execute(self, other);
    }
    saved.Restore();
}

void Event_Inherited(CInstance* self, CInstance* other)
{
    if (g_CurrentEvent.type < 0 || g_CurrentEvent.type >= EVENT_TYPE_COUNT) return;
    const CObject* owner = Object_Get(g_CurrentEvent.object);
    if (!owner || owner->parentIndex < 0) return;
    Event_PerformObject(self, other, owner->parentIndex, g_CurrentEvent.type, g_CurrentEvent.number);
}
