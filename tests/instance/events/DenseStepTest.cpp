// The Step pass's dense step: an object whose step handler has a dense form gets a block when the event lists
// are built, and the pass runs the form over the whole list when every instance may take it, handing rows it
// cannot take back to the loop form at their place; otherwise (an instance mid-change, moves listened to,
// the forms off) the loop form runs as before. Either way every instance is visited in the same order with
// the same result.
#include "tests/instance/events/EventTestSupport.h"

#include <string>
#include <vector>

#include "runner/instance/DenseBlock.h"
#include "runner/instance/DenseForm.h"
#include "runner/instance/EventDense.h"

namespace {

constexpr int32_t kCountSlot = 1;

// What each visit did: the instance's id, and whether the dense form took it.
struct Visit {
    int32_t id;
    bool dense;
    bool operator==(const Visit&) const = default;
};
std::vector<Visit>& Visits()
{
    static std::vector<Visit> visits;
    return visits;
}
std::function<void(CInstance*)>& OnSingle()
{
    static std::function<void(CInstance*)> hook;
    return hook;
}

// The handler: x goes up by one and the count by one (an unset or other count starts at 1).
void StepSingle(CInstance* self, CInstance*)
{
    Visits().push_back({self->id, false});
    self->x += 1;
    ScriptValue* count = self->GetVariableSlot(kCountSlot);
    if (count->kind == VALUE_REAL) count->real += 1;
    else Value_SetReal(count, 1);
    if (OnSingle()) OnSingle()(self);
}
void StepLoop(EventRange& range)
{
    while (CInstance* self = range.Next()) StepSingle(self, self);
}
// The same as a dense form: a row whose count is not a real goes back to the pass.
int32_t StepCells(int32_t* slots)
{
    slots[0] = kCountSlot;
    return 1;
}
size_t StepRun(DenseRun& run)
{
    const auto column = static_cast<size_t>(run.ColumnOf(kCountSlot));
    for (size_t i = 0; i < run.rows; ++i) {
        DenseChunk* chunk = run.chunks[i / kDenseChunkRows];
        const auto row = static_cast<uint32_t>(i % kDenseChunkRows);
        ScriptValue* count = DenseChunk_Cells(chunk, column) + row;
        if (count->kind != VALUE_REAL) {
            if (!run.handBack(run, i)) return i + 1;
            continue;
        }
        Visits().push_back({DenseChunk_Instances(chunk)[row]->id, true});
        DenseChunk_Motion(chunk, 0)[row] += 1;
        count->real += 1;
    }
    return run.rows;
}
const DenseForm kStepForm{StepCells, StepRun};
const CompiledFunctionEntry kStepTable[] = {{"rux_Object_obj_Dense_Step_0", StepSingle, StepLoop, &kStepForm}};

class DenseStep : public EventWorld {
protected:
    void SetUp() override
    {
        EventWorld::SetUp();
        Visits().clear();
        OnSingle() = nullptr;
        CodeGameInfo game;
        game.compiled = true;
        game.functions = kStepTable;
        game.functionCount = 1;
        Code_SetGameInfo(game);
    }
    void TearDown() override
    {
        Event_SetDenseFormsTestSeam(true);
        g_MoveListeners &= ~MOVES_WATCHED;
        OnSingle() = nullptr;
        EventWorld::TearDown();
    }

    // The object, `count` instances of it with their counts at 0 (but those in `unreal`, which hold a text),
    // and `change` applied before the pass; gives each instance's x and count after it, in list order.
    std::vector<std::pair<float, double>> Step(int count, const std::vector<int>& unreal,
                                               const std::function<void(const std::vector<CInstance*>&)>& change)
    {
        Instance_ResetPass();
        Instance_SetSlotCount(kSlots);
        Visits().clear();
        CObject* object = AddObject(0);
        object->MakeEvent(EVENT_STEP, STEP_NORMAL)->LoadFromChunk(0);
        Object_BuildEventLists();
        EXPECT_NE(object->instances.dense, nullptr);
        std::vector<CInstance*> made;
        for (int i = 0; i < count; ++i) {
            made.push_back(Create(0, float(i)));
            Value_SetReal(made.back()->GetVariableSlot(kCountSlot), 0);
        }
        for (int i : unreal) Value_SetString(made[size_t(i)]->GetVariableSlot(kCountSlot), "text");
        if (change) change(made);
        HandleStep(STEP_NORMAL);
        std::vector<std::pair<float, double>> after;
        for (CInstance* instance = object->instances.head; instance; instance = instance->objectNext) {
            const ScriptValue* c = instance->FindVariableSlot(kCountSlot);
            after.emplace_back(instance->x, c && c->kind == VALUE_REAL ? c->real : -1);
        }
        return after;
    }
};

} // namespace

TEST_F(DenseStep, VisitsAsTheLoopFormDoesAndTakesWhatItMay)
{
    struct Case {
        const char* what;
        int count;
        std::vector<int> unreal;
        std::function<void(const std::vector<CInstance*>&)> change;
        size_t dense; // visits the dense form takes
    };
    const std::vector<Case> cases = {
        {"the whole list", 300, {}, {}, 300},
        {"rows handed back at their place", 300, {0, 129, 299}, {}, 297},
        {"a destroyed instance still listed", 40, {}, [](const std::vector<CInstance*>& m) {
             m[5]->marked = true;
             DenseBlock_NoteVisitChange(m[5]);
         }, 0},
        {"one made during the pass", 40, {}, [](const std::vector<CInstance*>&) {
             ++g_Instance.passNumber; // made as if by a handler of the pass about to run
             RoomList_CreateInstance(0, 0, 0);
             --g_Instance.passNumber;
         }, 0},
        {"moves listened to", 40, {}, [](const std::vector<CInstance*>&) { g_MoveListeners |= MOVES_WATCHED; }, 0},
        {"a handed-back row that destroys a later instance", 40, {3},
         [](const std::vector<CInstance*>& m) {
             OnSingle() = [by = m[3], later = m[10]](CInstance* self) {
                 if (self != by) return;
                 later->marked = true;
                 DenseBlock_NoteVisitChange(later);
             };
         },
         3},
        {"a handed-back row that makes one", 40, {3},
         [](const std::vector<CInstance*>& m) {
             OnSingle() = [by = m[3]](CInstance* self) {
                 if (self == by) RoomList_CreateInstance(0, 0, 0);
             };
         },
         3},
    };
    for (const Case& c : cases) {
        Event_SetDenseFormsTestSeam(true);
        const auto denseAfter = Step(c.count, c.unreal, c.change);
        const std::vector<Visit> denseVisits = Visits();
        g_MoveListeners &= ~MOVES_WATCHED;
        OnSingle() = nullptr;
        Event_SetDenseFormsTestSeam(false);
        const auto loopAfter = Step(c.count, c.unreal, c.change);
        g_MoveListeners &= ~MOVES_WATCHED;
        OnSingle() = nullptr;
        std::vector<int32_t> denseOrder, loopOrder;
        size_t taken = 0;
        for (const Visit& v : denseVisits) denseOrder.push_back(v.id), taken += v.dense;
        for (const Visit& v : Visits()) {
            loopOrder.push_back(v.id);
            EXPECT_FALSE(v.dense) << c.what;
        }
        EXPECT_EQ(denseOrder, loopOrder) << c.what;
        EXPECT_EQ(denseAfter, loopAfter) << c.what;
        EXPECT_EQ(taken, c.dense) << c.what;
    }
}
