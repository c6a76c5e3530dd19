// With-blocks: pushenv collects the instances to visit, popenv moves to the next or restores self and other.
#include "runner/vm/VMHandlers.h"
#include "runner/vm/BuiltinInvoke.h"
#include "runner/instance/Instance.h"
#include "runner/instance/RoomInstances.h"
#include "runner/instance/With.h"
#include "runner/vm/ObjectVariables.h"
#include "runner/scriptobj/FunctionInternals.h"

#include <algorithm>

namespace {

// Keeps one record per open with-block in the frame's envs, paired with a tagged word on the value
// stack. Pushenv saves self and other in the record, switches them and queues the ids of the
// instances still to visit; popenv takes the next id and jumps back, or restores the saved pair
// and drops both record and word. A block with nothing to visit is jumped over.
constexpr uint32_t kNameKeyedWith = 1u << 23;
// Compared with bits 16 to 23 of the popenv word: 0x00F00000 in those bits ends the block with
// instances still pending.
constexpr uint32_t kLeaveEarly = 0xF0;

// The instances of a target in visiting order: two run in list order, three or more from the last.
std::vector<CInstance*> Collect(VMFrame& f, int32_t target)
{
    std::vector<CInstance*> order;
    WithIterator it;
    CInstance* self = f.self;
    CInstance* other = f.other;
    // The iterator works on copies of self and other, so the frame is unchanged until the caller
    // switches it.
    if (With_Begin(&it, &self, &other, target) <= 0) {
        With_End(&it, &self, &other);
        return order;
    }
    order.push_back(self);
    for (CInstance* next = self; With_Next(&it, &next);) order.push_back(next);
    With_End(&it, &self, &other);
    if (order.size() == 2) std::swap(order[0], order[1]);
    return order;
}

// The name-keyed form: the object value on top becomes self for the block, the old self other.
void PushObjectEnv(VMFrame& f)
{
    // The record's pending list stays empty, so the block runs once.
    if (!JS_NameKeyedMode()) {
        VM_RuntimeError(&f, "Execution Error - with over a script object needs name-keyed script objects");
        return;
    }
    if (!VM_Need(f, VM_TYPE_VALUE)) return;
    ScriptValue target = f.stack.PopValue();
    QZObjectBase* object = VM_LiveObject(target);
    Value_Release(&target);
    if (!object) return VM_RuntimeError(&f, "FOo");
    if (!f.stack.Reserve(1)) return VM_StackOverflow(f);
    VMEnvRecord record;
    record.savedSelf = f.self;
    record.savedOther = f.other;
    f.other = f.self;
    f.self = VM_AsFrameSelf(object);
    VM_NoteFrameSelf(f.self);
    record.marker = f.stack.Top();
    f.stack.PushWord(VM_TAG_ENV, static_cast<uint32_t>(f.envs.size()));
    f.envs.push_back(std::move(record));
}

} // namespace

void VM_PushEnv(VMFrame& f, uint32_t word)
{
    if (word & kNameKeyedWith) return PushObjectEnv(f);
    if (!VM_Need(f, VM_TYPE_INT32)) return;
    int32_t target = static_cast<int32_t>(f.stack.PopWord());
    if (target == TARGET_LOCAL) return VM_RuntimeError(&f, "Cannot use local in with statement");
    if (target == TARGET_GLOBAL) return VM_RuntimeError(&f, "Cannot use global in with statement");
    // Room is secured before self, other or envs change, so an overflow leaves no half-open block.
    if (!f.stack.Reserve(1)) return VM_StackOverflow(f);
    VMEnvRecord record;
    record.savedSelf = f.self;
    record.savedOther = f.other;
    bool skip = false;
    if (target == TARGET_SELF || target == TARGET_SELF_ALT) {
        f.other = f.self;
    } else if (target == TARGET_OTHER) {
        std::swap(f.self, f.other);
    } else if (target == TARGET_NOONE) {
        skip = true;
    } else {
        std::vector<CInstance*> order = Collect(f, target);
        if (order.empty()) {
            skip = true;
        } else {
            f.other = f.self;
            f.self = order[0];
            // Queued backwards because popenv takes from the back: for three instances, order[2]
            // then order[1] go in, and order[1] is visited next. Ids rather than pointers let
            // popenv notice an instance that has gone.
            for (size_t i = order.size(); i-- > 1;) record.pending.push_back(order[i]->id);
        }
    }
    // The marker is the index the tag word is about to occupy, which popenv expects to find at top
    // - 1.
    record.marker = f.stack.Top();
    f.stack.PushWord(VM_TAG_ENV, static_cast<uint32_t>(f.envs.size()));
    f.envs.push_back(std::move(record));
    // The record and tag word exist even for a skipped block, so a popenv at the jump's target can
    // unwind it as usual.
    if (skip) VM_Jump(f, word);
}

void VM_PopEnv(VMFrame& f, uint32_t word)
{
    size_t top = f.stack.Top();
    // The floor test comes before TagAt so that the lookup stays within this frame's part of the
    // stack. A value left above the tag word also fails here.
    if (f.envs.empty() || top == f.floor || f.stack.TagAt(top - 1) != VM_TAG_ENV || f.envs.back().marker != top - 1) {
        VM_RuntimeError(&f, "Execution Error - popenv without its with-block at %08x", f.current);
        return;
    }
    VMEnvRecord& record = f.envs.back();
    if (((word >> 16) & 0xFF) != kLeaveEarly) {
        // Loops only past instances that are gone; the first live one returns to the block, with
        // other left as pushenv set it.
        while (!record.pending.empty()) {
            CInstance* next = Instance_FindById(record.pending.back());
            record.pending.pop_back();
            if (!next) continue; // gone since the block began
            f.self = next;
            VM_Jump(f, word);
            return;
        }
    }
    // The record is a reference into envs, so both values are read before pop_back destroys it.
    f.self = record.savedSelf;
    f.other = record.savedOther;
    f.envs.pop_back();
    f.stack.PopWord();
}
