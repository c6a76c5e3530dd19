// A DENSE_EVENT's dense form against its loop form: the same instances after every step, run both ways,
// with instances that bounce off the edges (the speed setters), stand still (the box a reader finds is the
// same, whether or not the dense form marked it stale), sit at a negative zero, stand at a NaN place,
// compare within the tolerance, hold a variable that is not a real (their rows handed back), creep by moves
// of their own, and with instances destroyed, made, deactivated and woken between steps.
#include "game/kit/DenseEvent.h"
#include "game/kit/Kit.h"
#include "tests/game/harness/GameHarness.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "runner/instance/EventDense.h"
#include "runner/instance/Instance.h"
#include "runner/instance/Object.h"

namespace kit_dense {
constexpr int32_t kMover = 6; // the movers' object index
std::vector<std::string> frames; // each step's movers, as text
} // namespace kit_dense

DENSE_EVENT(obj_Kit_Dense, Step, x, y, hspeed, vspeed, point, hits, last_x, buf_x)
{
    last_x = buf_x;
    buf_x = x;
    x += hspeed;
    y -= vspeed;
    if (x < 0 || x > 100) hspeed = -hspeed;
    if (y <= 0 || y >= 60) vspeed = vspeed * -1;
    auto far = x * 2 + y - 1;
    if (far > 150 && !hits) hits = 1;
    if (x == y) point -= 0.5;
    // Those standing still creep after a few steps: a move of the body's own, not the motion step's.
    if (point > 3 && hspeed == 0) x += 0.25;
    point += 1;
}

namespace {

// The movers in id order: the fields the dense form writes (a zero's sign with them), the box a reader then
// finds, and the variables' bits. The box's stale mark is left out: the dense form marks a chunk's rows
// together, those that stood still too, and their boxes are made again the same.
std::string Movers()
{
    std::string text;
    const CObject* object = Object_Get(kit_dense::kMover);
    std::vector<CInstance*> movers;
    for (CInstance* i = object ? object->instances.head : nullptr; i; i = i->objectNext) movers.push_back(i);
    std::sort(movers.begin(), movers.end(), [](CInstance* a, CInstance* b) { return a->id < b->id; });
    for (CInstance* i : movers) {
        char line[256];
        i->EnsureBoundingBox(); // as the next reader of the box finds it
        std::snprintf(line, sizeof line, "%a %a %a %a %a %a %d %d %d %d |", double(i->x), double(i->y), double(i->hspeed),
                      double(i->vspeed), double(i->direction), double(i->speed), i->bboxLeft, i->bboxRight,
                      i->bboxTop, i->bboxBottom);
        text += line;
        for (const kit::InstanceVar* var : {&point, &hits, &last_x, &buf_x}) {
            const ScriptValue* cell = i->FindVariableSlot(var->Slot());
            uint64_t bits = 0;
            if (cell) std::memcpy(&bits, cell, sizeof bits);
            std::snprintf(line, sizeof line, " %x/%x/%llx", cell ? cell->kind : 0u, cell ? cell->flags : 0u,
                          static_cast<unsigned long long>(bits));
            text += line;
        }
        text += "\n";
    }
    return text;
}

class KitDense : public GameHarness {
protected:
    // The movers' steps, each step's movers kept.
    void Fly(bool dense, int32_t steps)
    {
        kit_dense::frames.clear();
        datafile::ObjectDef mover;
        mover.name = "obj_Kit_Dense";
        mover.events = {{3, 0, kit::CodeIndexOf("rux_Object_obj_Kit_Dense_Step_0")}};
        ASSERT_GE(mover.events[0].codeIndex, 0);
        FixtureObject(kit_dense::kMover, mover);
        Event_SetDenseFormsTestSeam(dense);
        std::vector<int32_t> made;
        bool first = true;
        OnCreate([&] {
            if (!first) return;
            first = false;
            // Place and speeds: moving, at the edges, standing still, at a NaN place, on the diagonal, at a
            // negative zero (a zero added keeps its sign).
            const float starts[][4] = {{10, 20, 3, 2},   {99, 59, 2, 2}, {50, 30, 0, 0},      {1, 1, -2, 1},
                                       {30, 30, 1, -1},  {0, 0, 0, 0},   {NAN, 10, 1, 1},     {100, 0.5f, 1, 1},
                                       {70, 40, -3, 0},  {20, 20, 0.5f, 0.5f}, {-0.0f, 30, 0, 0}};
            for (const auto& s : starts) {
                const int32_t id = kit::Value(instance_create(s[0], s[1], kit_dense::kMover)).Int();
                made.push_back(id);
                kit::of(id)[hspeed] = s[2];
                kit::of(id)[vspeed] = s[3];
                kit::of(id)[point] = 0;
                kit::of(id)[hits] = 0;
                kit::of(id)[last_x] = 0;
                kit::of(id)[buf_x] = 0;
            }
            // One whose variable is not a real: its row is handed back every step.
            kit::of(made[3])[hits] = int64(3);
        });
        int32_t step = 0;
        OnStep([&] {
            kit_dense::frames.push_back(Movers());
            switch (step++) {
            case 3:
                WITH(made[1]) instance_destroy();
                break;
            case 5:
                for (int k = 0; k < 2; ++k) {
                    const int32_t id = kit::Value(instance_create(40, 40, kit_dense::kMover)).Int();
                    kit::of(id)[hspeed] = 1;
                    kit::of(id)[point] = 0;
                    kit::of(id)[hits] = 0;
                    kit::of(id)[last_x] = 0;
                    kit::of(id)[buf_x] = 0;
                }
                break;
            case 7:
                instance_deactivate_object(made[4]);
                break;
            case 9:
                instance_activate_object(made[4]);
                break;
            default:
                break;
            }
        });
        EXPECT_EQ(Run(steps), 0) << console;
        Event_SetDenseFormsTestSeam(true);
    }
};

} // namespace

TEST_F(KitDense, LeavesTheSameInstancesAsTheLoopForm)
{
    constexpr int32_t kSteps = 40;
    const uint64_t before = EventDense_RowsTaken();
    Fly(true, kSteps);
    const std::vector<std::string> dense = kit_dense::frames;
    const uint64_t taken = EventDense_RowsTaken() - before;
    Fly(false, kSteps);
    EXPECT_EQ(EventDense_RowsTaken() - before, taken) << "the loop form took every row of the second run";
    ASSERT_EQ(dense.size(), kit_dense::frames.size());
    for (size_t f = 0; f < dense.size(); ++f) ASSERT_EQ(dense[f], kit_dense::frames[f]) << "after step " << f;
    // Most steps took the dense form, every row of them (the movers are thirteen at most).
    EXPECT_GT(taken, uint64_t(kSteps) * 8) << "the dense form ran";
}
