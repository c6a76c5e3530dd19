// The interpreter's handlers and the helpers they share (inside vm only).
#pragma once
#include <cstdint>
#include <vector>

#include "runner/vm/VMFrame.h"

// Reports a runtime error of the interpreter: fatal (exit code -1) unless errors are suppressed or the
// game returns to a caller game; in both of those cases the run ends.
void VM_RuntimeError(VMFrame* frame, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The fatal report of an interpreter error: exit code -1, or the game's end in a game started by another.
void VM_ReportFatal(const char* message);
// Counts a branch; every 4,096th pumps the window messages.
void VM_CountBranch();
// Makes the frame the current run again (after a built-in that may have run code of its own).
void VM_MakeCurrent(VMFrame& frame);
// Enters a script's code inside the run with its arguments (first argument first); a script function
// gives its own environment (which the call then owns) and its this-object as self and other.
// With `profile`, the call is timed as a profiler sample of the code's index while the profiler runs.
void VM_EnterScript(VMFrame& frame, CCode* code, std::vector<ScriptValue>&& arguments, QZObjectBase* locals = nullptr,
                    CInstance* self = nullptr, bool profile = false);
// The same with `count` whole values at the top of the stack as the arguments (the first on top), which
// the caller has checked: they move into the call's record.
void VM_EnterScriptFromStack(VMFrame& frame, CCode* code, int32_t count);
// Ends the run with the "Stack overflow..." message box (a push past the cap, calls or runs nested too deep).
void VM_StackOverflow(VMFrame& frame);
// Whether the top item is of the type (a runtime error when it is not).
bool VM_NeedFailed(VMFrame& frame, uint32_t type);
inline bool VM_Need(VMFrame& frame, uint32_t type) { return frame.stack.HasItem(type, frame.floor) || VM_NeedFailed(frame, type); }
// Pushes, ending the run at the stack's cap.
void VM_PushValue(VMFrame& frame, const ScriptValue& value);
void VM_PushWord(VMFrame& frame, VMTag tag, uint32_t word);
// The data type of the item on top above the floor, or false.
bool VM_TopType(const VMFrame& frame, uint32_t* type);
// The branch target of the word run at the frame's current instruction; false (with an error) outside the code.
bool VM_Jump(VMFrame& frame, uint32_t word);
// The name of a local slot id of the running code.
const char* VM_LocalName(const VMFrame& frame, int32_t id);
// The slot of a local id in the frame's locals, or null.
ScriptValue* VM_LocalSlot(VMFrame& frame, int32_t id);

void VM_DoPush(VMFrame& frame, uint32_t word, const uint32_t* operand);
void VM_PushLocal(VMFrame& frame, uint32_t word, const uint32_t* operand);
void VM_PushGlobal(VMFrame& frame, uint32_t word, const uint32_t* operand);
void VM_DoPop(VMFrame& frame, uint32_t word, const uint32_t* operand);
void VM_PushBuiltin(VMFrame& frame, const uint32_t* operand);
void VM_ConvIntToValue(VMFrame& frame);
void VM_DoDup(VMFrame& frame, uint32_t word);
void VM_DoPopNull(VMFrame& frame, uint32_t word);
void VM_Break(VMFrame& frame, uint32_t word);
void VM_DoBranch(VMFrame& frame, uint32_t word);
void VM_PushEnv(VMFrame& frame, uint32_t word);
void VM_PopEnv(VMFrame& frame, uint32_t word);
void VM_DoCall(VMFrame& frame, uint32_t word, const uint32_t* operand);
// The call of a built-in by its table index with `count` values on the stack (the first at the top); the
// result is pushed, or (without `keepResult`, for a popz.v that follows) released unless the run ended.
void VM_CallBuiltin(VMFrame& frame, int32_t number, int32_t count, bool keepResult = true);

void VM_Return(VMFrame& frame, uint32_t word);
// ret.v inside a called script with a whole value on top, which the caller has checked.
void VM_ReturnValue(VMFrame& frame);
void VM_Exit(VMFrame& frame);
// The operators (typed semantics; the script-object forms end the run with one error).
void VM_DoAdd(VMFrame& frame, uint32_t word);
void VM_DoSub(VMFrame& frame, uint32_t word);
void VM_DoMul(VMFrame& frame, uint32_t word);
void VM_DoDiv(VMFrame& frame, uint32_t word);
void VM_DoRem(VMFrame& frame, uint32_t word);
void VM_DoMod(VMFrame& frame, uint32_t word);
void VM_DoAnd(VMFrame& frame, uint32_t word);
void VM_DoOr(VMFrame& frame, uint32_t word);
void VM_DoXor(VMFrame& frame, uint32_t word);
void VM_DoShl(VMFrame& frame, uint32_t word);
void VM_DoShr(VMFrame& frame, uint32_t word);
void VM_DoConv(VMFrame& frame, uint32_t word);
void VM_DoSet(VMFrame& frame, uint32_t word);
void VM_DoNeg(VMFrame& frame, uint32_t word);
void VM_DoNot(VMFrame& frame, uint32_t word);
// The commonest store, a value into a local (pop.v.v with instance -7 and an operand), and its test.
bool VM_IsFastLocalStore(uint32_t word, const uint32_t* operand);
void VM_PopLocalFast(VMFrame& frame, uint32_t word, const uint32_t* operand);
// Runs one instruction word through its slot.
void VM_Dispatch(VMFrame& frame, uint32_t word, const uint32_t* operand);
// Runs the frame's code from its program counter to the end of the run (called scripts run off their end
// with real 0), or until an error or the instruction budget ends it.
void VM_RunLoop(VMFrame& frame);
// The instruction budget of each run (UINT64_MAX: none); swapping it in answers the one it replaces.
uint64_t VM_RunBudget();
uint64_t VM_SwapInstructionBudget(uint64_t instructions);
// Whether a run ended at its budget since the last question (and the note of it).
bool VM_TakeBudgetRanOut();
void VM_NoteBudgetRanOut();
// Leaves the innermost script call, restoring the caller.
void VM_PopCallFrame(VMFrame& frame);
// Script exceptions: after an instruction that threw, the run that catches resumes in its handler with
// the exception pushed; every other run ends, returning to its caller.
void VM_AfterThrow(VMFrame& frame);
// A script function's environment for a call: a slot per local, the function's scope as its outer
// scope, slot 0 the call's arguments object.
QZObjectBase* VM_NewEnvironment(CCode* code, QZObjectBase* function, int32_t argc, ScriptValue* args);
// callv: the function and this-values on top, then the arguments.
void VM_CallThroughValue(VMFrame& frame, int32_t count);
