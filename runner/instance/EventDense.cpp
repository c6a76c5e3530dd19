// The dense step: the blocks made from the step handlers' dense forms, and one object's run over its rows.
#include "runner/instance/EventDense.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "runner/core/CodeObject.h"
#include "runner/core/CoreState.h"
#include "runner/instance/DenseBlock.h"
#include "runner/instance/DenseForm.h"
#include "runner/instance/Event.h"
#include "runner/instance/EventPerform.h"
#include "runner/instance/Object.h"

namespace {

bool g_DenseForms = true;    // kept: a test seam (Event_SetDenseFormsTestSeam) that the comparison of dispatches sets
uint64_t g_DenseRowsTaken = 0; // kept: a test seam's count, only grows

// The dense form of the object's handler for a step event, or null.
const DenseForm* StepForm(int32_t objectIndex, int32_t subtype)
{
    const CEvent* event = Event_FindHandler(objectIndex, EVENT_STEP, subtype, nullptr);
    const CCode* code = event ? event->code : nullptr;
    return code && code->compiled ? code->compiled->dense : nullptr;
}

// The variables the object's step handlers' dense forms name, ascending; false when it has none (or they
// name more than a block keeps).
bool BlockSlots(int32_t objectIndex, std::vector<int32_t>* slots)
{
    bool any = false;
    for (int32_t subtype : {STEP_BEGIN, STEP_NORMAL, STEP_END}) {
        const DenseForm* form = StepForm(objectIndex, subtype);
        if (!form) continue;
        any = true;
        int32_t named[kDenseMaxCells];
        const int32_t n = form->cells(named);
        slots->insert(slots->end(), named, named + n);
    }
    std::sort(slots->begin(), slots->end());
    slots->erase(std::unique(slots->begin(), slots->end()), slots->end());
    for (int32_t slot : *slots)
        if (slot < 0 || slot >= g_Instance.slotCount) return false;
    return any && slots->size() <= kDenseMaxCells;
}

void GiveUpBlock(ObjectInstanceList& list)
{
    if (!list.dense) return;
    for (CInstance* instance = list.head; instance; instance = instance->objectNext)
        if (instance->HasRow()) list.dense->Leave(instance);
    list.dense.reset();
}

struct RunContext {
    DenseHandBack handBack;
    void* context;
    ObjectInstanceList::Walk* walk;
    const DenseBlock* block;
    size_t lastHandedBack;
};

bool HandBackRow(DenseRun& run, size_t row)
{
    RunContext& c = *static_cast<RunContext*>(run.pass);
    WalkPlace& place = c.walk->Place();
    CInstance* instance = place.order[row];
    // The walk stands past the row, so that a change of the list during the handler copies the rest.
    place.at = row + 1;
    c.lastHandedBack = row;
    const bool goOn = c.handBack(c.context, instance);
    return goOn && !place.copied && !c.block->Changed();
}

} // namespace

void EventDense_PrepareBlocks()
{
    const int32_t count = Object_Count();
    for (int32_t i = 0; i < count; ++i) {
        CObject* object = Object_Get(i);
        if (!object) continue;
        ObjectInstanceList& list = object->instances;
        std::vector<int32_t> slots;
        if (!BlockSlots(i, &slots)) {
            GiveUpBlock(list);
            continue;
        }
        if (list.dense && list.dense->CellSlots() == slots && list.dense->Layout()->slotCount == g_Instance.slotCount)
            continue;
        GiveUpBlock(list);
        list.dense = std::make_unique<DenseBlock>(i, std::move(slots));
        for (CInstance* instance = list.head; instance; instance = instance->objectNext) list.dense->Join(instance);
    }
}

bool EventDense_Run(CObject* object, const DenseForm* form, ObjectInstanceList::Walk& walk, uint64_t pass,
                    DenseHandBack handBack, void* context)
{
    DenseBlock* block = object->instances.dense.get();
    if (!g_DenseForms || !form || !block || Instance_MovesNoted() || walk.Place().copied || walk.Place().at != 0)
        return false;
    if (!block->Ready(object->instances, pass)) return false;
    RunContext c{handBack, context, &walk, block, SIZE_MAX};
    DenseRun run{block->Chunks(), block->Rows(), block->CellSlots().data(), block->CellSlots().size(), HandBackRow, &c};
    const size_t taken = form->run(run);
    if (!walk.Place().copied) walk.Place().at = taken;
    g_DenseRowsTaken += taken;
    // Each handler starts with the error flag clear: after a row of the loop, as after any handler that
    // reported nothing, it is clear.
    if (taken > 0 && c.lastHandedBack != taken - 1) g_Core.runtimeErrors.occurred = false;
    return true;
}

void Event_SetDenseFormsTestSeam(bool on) { g_DenseForms = on; }
uint64_t EventDense_RowsTaken() { return g_DenseRowsTaken; }
