// The bytecode interpreter: runs a code object's buffer on behalf of an instance.
#pragma once
#include <cstdint>

#include "runner/core/ScriptValue.h"

class CCode;
class CInstance;
struct QZObjectBase;
struct VMFrame;

// Clears the breakpoint table (start-up).
void VM_Init();
// The trace switch ("-trace", the "Trace" key): each run and script call prints the code's name.
void VM_SetTrace(bool on);
bool VM_Trace();
// Runs the code object to its end; the top value, when there is one, becomes the result (the caller keeps
// the result value and what it held is released). With a locals object, the run uses it; otherwise it
// makes one with a slot per local variable of the game. False when a runtime error ended the run.
bool VM_ExecCode(CCode* code, CInstance* self, CInstance* other, ScriptValue* result, QZObjectBase* locals = nullptr);
// The form the code objects call through the core's up-call table.
void VM_RunCodeObject(CCode* code, CInstance* self, CInstance* other, ScriptValue* result);
// The innermost run, or null.
VMFrame* VM_CurrentFrame();

// Script exceptions (name-keyed mode): a try statement of the code now running hooked and unhooked (nothing
// without a run), and the search for the run that catches the pending exception (the object model's hook).
void VM_HookTry(int32_t catchPosition, int32_t finallyPosition);
void VM_UnhookTry();
bool VM_FindExceptionHandler();
// Runs a script function's code (the object model's hook): a new environment, the arguments, self the
// function's this-object.
void VM_RunScriptFunction(QZObjectBase* function, QZObjectBase* self, ScriptValue* out, QZObjectBase* scope, int argc,
                          ScriptValue* args, QZObjectBase* arguments);
// A script function made in the code now running holds its environment as its scope: the run that made
// it leaves it to the collector instead of freeing it.
void VM_CaptureEnvironment(const QZObjectBase* locals);

// The plain script object a built-in called from bytecode was not handed as its self (or other), or null.
QZObjectBase* VM_WithheldSelf(bool other);
// Name-keyed mode: the bodies of the compiled-code hooks replace the registered ones.
void VM_InstallObjectHooks();

// Limits of a run: nested runs and script calls within one run; past either the run ends with the
// "Stack overflow..." message box.
constexpr int32_t VM_MAX_NESTED_RUNS = 64;
constexpr int32_t VM_MAX_CALL_DEPTH = 2048;

// Fuzzing and tests: every run stops quietly after this many instructions (0: no budget).
void VM_SetInstructionBudgetTestSeam(uint64_t instructions);
// Counters since the pass started: instructions run, branches taken (every 4,096th pumps the messages).
uint64_t VM_BranchCount();

// Restart loop: the interpreter's state (VMState.h) is assigned fresh; held strings are released first.
void VM_ResetState();
