// Stack, queue and priority-queue built-ins (ds_stack_*, ds_queue_*, ds_priority_*).
#include "runner/ds/DSBuiltinSupport.h"
#include "runner/ds/DSBuiltins.h"
#include "runner/ds/DSPriority.h"
#include "runner/ds/DSQueue.h"
#include "runner/ds/DSStack.h"
#include "runner/ds/DSState.h"

namespace {
// Gives scripts their stack, queue and priority-queue operations, in three groups of the same
// shape. A function fetches its structure from the handle in args[0], does one operation and
// copies any answer to result; a null fetch ends the call with result untouched. Create only
// allocates a slot, with no object stored from here as lists and maps do. Destroy and CopyForm are
// templates over the handle table, so the three kinds share one set of checks.
CDS_Stack* FetchStack(const ScriptValue* args, int i = 0) { return DS_FetchChecked(g_DS.handles.stacks, args, i); }
CDS_Queue* FetchQueue(const ScriptValue* args, int i = 0) { return DS_FetchChecked(g_DS.handles.queues, args, i); }
CDS_Priority* FetchPriority(const ScriptValue* args, int i = 0) { return DS_FetchChecked(g_DS.handles.priorities, args, i); }

// Destroy forms: a missing structure is reported, an already destroyed one too.
template <typename T> void Destroy(DSHandleTable<T>& table, const ScriptValue* args, void (*freeOne)(int32_t))
{
    int32_t index = Arg_GetInt32(args, 0);
    // One null test covers an index outside the table and a slot already emptied. The list and map
    // forms test only the range, and so stay silent on the second case.
    if (!table.Get(index)) {
        DS_ReportMissing();
        return;
    }
    freeOne(index);
}

// args[0] is the destination and args[1] the source. Both are looked up before either is used, so
// two bad handles still give a single report. The same handle twice makes Copy run with the object
// itself as source.
template <typename T> void CopyForm(DSHandleTable<T>& table, const ScriptValue* args)
{
    T* to = table.Get(Arg_GetInt32(args, 0));
    T* from = table.Get(Arg_GetInt32(args, 1));
    if (!to || !from) {
        DS_ReportMissing();
        return;
    }
    to->Copy(from);
}
} // namespace

// ---- stacks

DS_BUILTIN(F_DsStackCreate) { DS_ResultReal(result, DS_AllocStackSlot()); }
// The free functions of all three kinds share one signature, so the compiler would not notice a
// table paired with the wrong one; keep the pairs matched when adding a kind.
DS_BUILTIN(F_DsStackDestroy) { Destroy(g_DS.handles.stacks, args, DS_FreeStack); }
DS_BUILTIN(F_DsStackCopy) { CopyForm(g_DS.handles.stacks, args); }

DS_BUILTIN(F_DsStackClear)
{
    if (CDS_Stack* s = FetchStack(args)) s->Clear();
}

DS_BUILTIN(F_DsStackSize)
{
    if (CDS_Stack* s = FetchStack(args)) DS_ResultReal(result, s->Size());
}

DS_BUILTIN(F_DsStackEmpty)
{
    if (CDS_Stack* s = FetchStack(args)) DS_ResultReal(result, s->Empty() ? 1 : 0);
}

// With the stack index alone the call counts as naming no stack.
DS_BUILTIN(F_DsStackPush)
{
    if (argc < 2) {
        DS_ReportMissing();
        return;
    }
    // Pushed from left to right, so with (s, 1, 2, 3) the value 3 goes on last.
    if (CDS_Stack* s = FetchStack(args))
        for (int i = 1; i < argc; ++i) s->Push(&args[i]);
}

DS_BUILTIN(F_DsStackPop)
{
    // The copy is made after Pop has returned, so what Pop hands back must still be readable once
    // the item has left the stack.
    if (CDS_Stack* s = FetchStack(args)) DS_ResultCopy(result, s->Pop());
}

DS_BUILTIN(F_DsStackTop)
{
    if (CDS_Stack* s = FetchStack(args)) DS_ResultCopy(result, s->Top());
}

DS_BUILTIN(F_DsStackWrite)
{
    if (CDS_Stack* s = FetchStack(args)) DS_ResultText(result, s->Write());
}

DS_BUILTIN(F_DsStackRead)
{
    CDS_Stack* s = FetchStack(args);
    if (!s) return;
    const char* text = DS_ReadText(args);
    bool legacy = DS_LegacyFlag(argc, args);
    // With null text the stack keeps its present contents.
    if (text) s->Read(text, legacy);
}

// ---- queues

DS_BUILTIN(F_DsQueueCreate) { DS_ResultReal(result, DS_AllocQueueSlot()); }
DS_BUILTIN(F_DsQueueDestroy) { Destroy(g_DS.handles.queues, args, DS_FreeQueue); }
DS_BUILTIN(F_DsQueueCopy) { CopyForm(g_DS.handles.queues, args); }

DS_BUILTIN(F_DsQueueClear)
{
    if (CDS_Queue* q = FetchQueue(args)) q->Clear();
}

DS_BUILTIN(F_DsQueueSize)
{
    if (CDS_Queue* q = FetchQueue(args)) DS_ResultReal(result, q->Size());
}

DS_BUILTIN(F_DsQueueEmpty)
{
    if (CDS_Queue* q = FetchQueue(args)) DS_ResultReal(result, q->Empty() ? 1 : 0);
}

DS_BUILTIN(F_DsQueueEnqueue)
{
    // There is no argument count test as in F_DsStackPush: with the handle alone the loop runs
    // zero times and nothing is reported.
    if (CDS_Queue* q = FetchQueue(args))
        for (int i = 1; i < argc; ++i) q->Enqueue(&args[i]);
}

DS_BUILTIN(F_DsQueueDequeue)
{
    // As with Pop, the returned item is copied only after it has left the queue.
    if (CDS_Queue* q = FetchQueue(args)) DS_ResultCopy(result, q->Dequeue());
}

DS_BUILTIN(F_DsQueueHead)
{
    if (CDS_Queue* q = FetchQueue(args)) DS_ResultCopy(result, q->Head());
}

DS_BUILTIN(F_DsQueueTail)
{
    if (CDS_Queue* q = FetchQueue(args)) DS_ResultCopy(result, q->Tail());
}

DS_BUILTIN(F_DsQueueWrite)
{
    if (CDS_Queue* q = FetchQueue(args)) DS_ResultText(result, q->Write());
}

DS_BUILTIN(F_DsQueueRead)
{
    CDS_Queue* q = FetchQueue(args);
    if (!q) return;
    const char* text = DS_ReadText(args);
    bool legacy = DS_LegacyFlag(argc, args);
    if (text) q->Read(text, legacy);
}

// ---- priority queues

DS_BUILTIN(F_DsPriorityCreate) { DS_ResultReal(result, DS_AllocPrioritySlot()); }
DS_BUILTIN(F_DsPriorityDestroy) { Destroy(g_DS.handles.priorities, args, DS_FreePriority); }
DS_BUILTIN(F_DsPriorityCopy) { CopyForm(g_DS.handles.priorities, args); }

DS_BUILTIN(F_DsPriorityClear)
{
    if (CDS_Priority* p = FetchPriority(args)) p->Clear();
}

DS_BUILTIN(F_DsPrioritySize)
{
    if (CDS_Priority* p = FetchPriority(args)) DS_ResultReal(result, p->Size());
}

DS_BUILTIN(F_DsPriorityEmpty)
{
    if (CDS_Priority* p = FetchPriority(args)) DS_ResultReal(result, p->Empty() ? 1 : 0);
}

DS_BUILTIN(F_DsPriorityAdd)
{
    // args[1] is the value and args[2] its priority, the same order as in
    // F_DsPriorityChangePriority; finding a priority and deleting a value both search by args[1].
    if (CDS_Priority* p = FetchPriority(args)) p->Add(&args[1], &args[2]);
}

DS_BUILTIN(F_DsPriorityChangePriority)
{
    if (CDS_Priority* p = FetchPriority(args)) p->ChangePriority(&args[1], &args[2]);
}

DS_BUILTIN(F_DsPriorityFindPriority)
{
    if (CDS_Priority* p = FetchPriority(args)) DS_ResultCopy(result, p->FindPriority(&args[1]));
}

DS_BUILTIN(F_DsPriorityDeleteValue)
{
    if (CDS_Priority* p = FetchPriority(args)) p->DeleteValue(&args[1]);
}

DS_BUILTIN(F_DsPriorityDeleteMin)
{
    // DeleteMin fills result through the pointer, so no copy step follows. FindMin returns its
    // item instead and needs DS_ResultCopy.
    if (CDS_Priority* p = FetchPriority(args)) p->DeleteMin(&result);
}

DS_BUILTIN(F_DsPriorityFindMin)
{
    if (CDS_Priority* p = FetchPriority(args)) DS_ResultCopy(result, p->FindMin());
}

DS_BUILTIN(F_DsPriorityDeleteMax)
{
    if (CDS_Priority* p = FetchPriority(args)) p->DeleteMax(&result);
}

DS_BUILTIN(F_DsPriorityFindMax)
{
    if (CDS_Priority* p = FetchPriority(args)) DS_ResultCopy(result, p->FindMax());
}

DS_BUILTIN(F_DsPriorityWrite)
{
    if (CDS_Priority* p = FetchPriority(args)) DS_ResultText(result, p->Write());
}

// The priority queue reads its legacy flag as a boolean (true above 0.5).
DS_BUILTIN(F_DsPriorityRead)
{
    CDS_Priority* p = FetchPriority(args);
    if (!p) return;
    const char* text = DS_ReadText(args);
    // The flag counts only with exactly three arguments; with two, the short circuit keeps args[2]
    // from being read.
    bool legacy = argc == 3 && Arg_GetBool(args, 2);
    if (text) p->Read(text, legacy);
}
