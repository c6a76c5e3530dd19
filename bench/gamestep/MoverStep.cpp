// The bench's Create and Step bodies, written with the game-code kit as game code writes it.
#include "game/kit/DenseEvent.h"
#include "game/kit/Kit.h"
#include "runner/instance/VariableNames.h"

VARIABLES(point);

void MoverCreate(CInstance* self, CInstance* other)
{
    kit::FunctionScope scope("rux_Object_obj_Mover_Create_0", self, other);
    point = 0;
}

namespace {
[[gnu::always_inline]] inline void MoverBody()
{
    x += hspeed;
    y += vspeed;
    if (x < 0 || x > 1024) hspeed = -hspeed;
    if (y < 0 || y > 768) vspeed = -vspeed;
    point += 1;
}
} // namespace

// The Step in the two forms EVENT makes: the loop over the pass's range with the body in it, and one call,
// the loop over a range of one.
void MoverStepLoop(EventRange& range)
{
    kit::LoopScope scope("rux_Object_obj_Mover_Step_0", range);
    scope.Run([] { MoverBody(); });
}

void MoverStep(CInstance* self, CInstance* other)
{
    EventRange one(self, other);
    MoverStepLoop(one);
}

// The same body as a dense event: its single call and loop form, and its dense form, which the Step pass
// runs over the object's dense block.
DENSE_EVENT(obj_Mover, Step, x, y, hspeed, vspeed, point)
{
    x += hspeed;
    y += vspeed;
    if (x < 0 || x > 1024) hspeed = -hspeed;
    if (y < 0 || y > 768) vspeed = -vspeed;
    point += 1;
}
void MoverStepDense(CInstance* self, CInstance* other) { rux_Object_obj_Mover_Step_0(self, other); }
void MoverStepDenseLoop(EventRange& range) { rux_Object_obj_Mover_Step_0_loop(range); }
const DenseForm* MoverStepDenseForm() { return &kit_dense_form_rux_Object_obj_Mover_Step_0; }

// An empty loop form: the range's step, the event state and self for each instance, and the frame.
void MoverStepNothingLoop(EventRange& range)
{
    kit::LoopScope scope("rux_Object_obj_Mover_Step_0", range);
    scope.Run([] { asm volatile("" ::: "memory"); });
}

// The link's variable names bound as the loader binds them.
void BindMoverNames()
{
    for (CompiledNameRecord* r = kit::VariableNameTable(); r->name; ++r) r->id = Variable_IdFromName(r->name);
}

int32_t MoverGlobalSlots() { return kit::GlobalSlotCount(); }
int32_t MoverInstanceSlots() { return kit::InstanceSlotCount(); }
int32_t MoverCountSlot() { return point.Slot(); }

// The Step body built up a part at a time, for the cost of each part an instance: nothing, the kit's frame
// alone, then the moves, then the two bounds checks; the whole body is MoverStep.
void MoverStepNothing(CInstance*, CInstance*) {}

// The frame's stores would cancel out in an empty body: the barrier keeps them, as any statement would.
void MoverStepFrame(CInstance* self, CInstance* other)
{
    kit::FunctionScope scope("rux_Object_obj_Mover_Step_0", self, other);
    asm volatile("" ::: "memory");
}

void MoverStepMoves(CInstance* self, CInstance* other)
{
    kit::FunctionScope scope("rux_Object_obj_Mover_Step_0", self, other);
    x += hspeed;
    y += vspeed;
}

void MoverStepChecks(CInstance* self, CInstance* other)
{
    kit::FunctionScope scope("rux_Object_obj_Mover_Step_0", self, other);
    x += hspeed;
    y += vspeed;
    if (x < 0 || x > 1024) hspeed = -hspeed;
    if (y < 0 || y > 768) vspeed = -vspeed;
}
