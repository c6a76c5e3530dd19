// Signals to queued instances, passing over ids that name no instance (destroyed or never made); a sleeping
// instance keeps an alarm as its own and a user event in the kit, until it wakes.
#include "game/kit/Signals.h"

#include <vector>

#include "game/kit/GameCodeState.h"
#include "game/kit/RunnerNames.h"
#include "game/kit/WithBlock.h"
#include "runner/instance/EventPerform.h"
#include "runner/instance/Instance.h"
#include "runner/instance/RoomInstances.h"

namespace kit {

namespace {

CInstance* Receiver(const KeptSignal& s)
{
    CInstance* instance = Instance_FindById(s.receiver);
    return instance && !instance->marked && instance->CreationNumber() == s.made ? instance : nullptr;
}

void PerformUser(CInstance* self, CInstance* other, int32_t n)
{
    Context saved = g_Game.context;
    g_Game.context = Context{self, other};
    PerformEvent(self, other, constants::ev_other, constants::ev_user0 + n);
    g_Game.context = saved;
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
        int32_t sender = g_Game.context.self ? g_Game.context.self->id : -4;
        g_Game.keptSignals.push_back({instance->id, instance->CreationNumber(), n, sender});
        return;
    }
    WithScope with(id);
    while (with.Next()) PerformEvent(g_Game.context.self, g_Game.context.other, constants::ev_other, constants::ev_user0 + n);
}

// In the order they were sent; a user event performed here may send more, which wait their turn.
void DeliverKeptSignals()
{
    std::vector<KeptSignal> waiting;
    waiting.swap(g_Game.keptSignals);
    for (size_t i = 0; i < waiting.size(); ++i) {
        CInstance* receiver = Receiver(waiting[i]);
        if (!receiver) continue;
        if (receiver->deactivated) {
            g_Game.keptSignals.push_back(waiting[i]);
            continue;
        }
        CInstance* sender = Instance_FindById(waiting[i].sender);
        PerformUser(receiver, sender && !sender->marked ? sender : receiver, waiting[i].n);
    }
}

bool SignalsKept() { return !g_Game.keptSignals.empty(); }

void ForgetKeptSignals() { g_Game.keptSignals.clear(); }

} // namespace kit
