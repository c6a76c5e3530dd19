// Signals to queued instances, passing over ids that name no instance (destroyed or never made); a sleeping
// instance keeps an alarm as its own and a user event in the kit, until it wakes.
#include "game/kit/Signals.h"

#include <vector>

#include "game/kit/RunnerNames.h"
#include "game/kit/With.h"
#include "runner/instance/EventPerform.h"
#include "runner/instance/Instance.h"
#include "runner/instance/RoomInstances.h"

namespace kit {

namespace {

// A user event signalled to a sleeping instance. The instance is known by its id and the pass that made it:
// a room entered again makes new instances under the old ids, which never answer an old room's signals.
struct KeptSignal {
    int32_t receiver;
    uint64_t made;
    int32_t n;
    int32_t sender;
};

// Kept: the signals waiting for sleepers; emptied by ForgetKeptSignals at every load of the game.
std::vector<KeptSignal> g_kept;

CInstance* Receiver(const KeptSignal& s)
{
    CInstance* instance = Instance_FindById(s.receiver);
    return instance && !instance->marked && instance->CreationNumber() == s.made ? instance : nullptr;
}

void PerformUser(CInstance* self, CInstance* other, int32_t n)
{
    Context saved = g_Context;
    g_Context = Context{self, other};
    PerformEvent(self, other, constants::ev_other, constants::ev_user0 + n);
    g_Context = saved;
}

} // namespace

// An instance that an activation zone has put to sleep keeps the alarm: it counts down from the first alarm
// pass after the instance wakes.
void SignalAlarm(const Value& id, int32_t n, const Value& steps)
{
    CInstance* instance = Instance_FindById(IndexOf(id));
    if (!instance || instance->marked) return;
    BuiltinElement(vars::alarm.Index(), instance, n) = steps;
}

void SignalUser(const Value& id, int32_t n)
{
    CInstance* instance = Instance_FindById(IndexOf(id));
    if (!instance || instance->marked) return;
    if (instance->deactivated) {
        int32_t sender = g_Context.self ? g_Context.self->id : -4;
        g_kept.push_back({instance->id, instance->CreationNumber(), n, sender});
        return;
    }
    WithScope with(id);
    while (with.Next()) PerformEvent(g_Context.self, g_Context.other, constants::ev_other, constants::ev_user0 + n);
}

// In the order they were sent; a user event performed here may send more, which wait their turn.
void DeliverKeptSignals()
{
    std::vector<KeptSignal> waiting;
    waiting.swap(g_kept);
    for (size_t i = 0; i < waiting.size(); ++i) {
        CInstance* receiver = Receiver(waiting[i]);
        if (!receiver) continue;
        if (receiver->deactivated) {
            g_kept.push_back(waiting[i]);
            continue;
        }
        CInstance* sender = Instance_FindById(waiting[i].sender);
        PerformUser(receiver, sender && !sender->marked ? sender : receiver, waiting[i].n);
    }
}

bool SignalsKept() { return !g_kept.empty(); }

void ForgetKeptSignals() { g_kept.clear(); }

} // namespace kit
