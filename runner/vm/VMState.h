// The interpreter's state between runs: the running frame, the loop's counters, watch runs, withheld
// script objects, the string handles and the captured environments. VM_ResetState assigns it fresh.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "runner/core/ScriptValue.h"
#include "runner/instance/ObjectBase.h"
#include "runner/vm/Breakpoints.h"
#include "runner/vm/CodeProgram.h"
#include "runner/vm/VMDebug.h"

struct RefString;
struct VMFrame;

// The library table's "bytecode" row runs VM_ResetProgram, then VM_ResetState. VM_ResetProgram assigns the
// code image (`program`, CodeProgram.h) fresh, and the load column runs it again before every walk; it first
// empties the breakpoint table (`breakpoints`, Breakpoints.h), whose entries name the image's buffers, and
// disarms it: a debugger arms it again. VM_ResetState assigns the rest fresh but for the loop's budget (a
// test seam) and the debug loop's state (`debug`, VMDebug.h), which follows the process's debugger link.
// The library's other globals, and why they stay outside:
// - The up-call table (`g_VMUpCalls`, VMDebug.h), constant in practice: the wiring step fills it alike.
// - Caches kept by the process: the spare storage of ended runs' stacks (`g_SpareStacks`, VMStack.cpp) and
//   call records (`g_SpareCallStacks`, VMCallStack.cpp).
struct VMState {
    struct Run {
        VMFrame* current = nullptr;
        int32_t nested = 0;
        bool trace = false;
        // Whether a script object has stood for self or other in a run since the reset: until one has, a call
        // of a built-in has nothing to withhold (BuiltinInvoke.h) and does not look.
        bool objectSelves = false;
        // Whether a call of a built-in takes the longer way (BuiltinInvoke.h): script objects have stood for
        // self or other, or the profiler sampled as the run began. Each run sets it as it begins: the
        // sampling starts only with a frame, between runs, and a call that finds it ended takes no sample.
        bool callsApart = false;
    } run;
    struct Loop {
        uint64_t budget = 0;   // instructions per run, 0: none (a test seam; kept by the reset)
        uint64_t branches = 0; // since the pass started
        bool ranOut = false;   // a run ended at its budget
    } loop;
    struct Watch {
        int32_t depth = 0; // watch runs under way
        const std::vector<std::string>* strings = nullptr;
    } watch;
    // Script objects that stood for self or other in a call of a built-in, which sees only instances.
    struct Withheld {
        QZObjectBase* self = nullptr;
        QZObjectBase* other = nullptr;
    } withheld;
    // Releases a string the table holds (a reference of its own).
    struct StringRelease {
        void operator()(RefString* holder) const { RefString_Release(holder); }
    };
    struct Strings {
        std::vector<std::unique_ptr<RefString, StringRelease>> holders;
        std::vector<uint32_t> free;
        size_t live = 0;
    } strings;
    // Environments a script function made here keeps as its scope: they outlive the run that made them and
    // are left to the collector, which frees them once no function holds them.
    std::unordered_set<const QZObjectBase*> captured;
    // Locals of ended runs and calls, kept for the next ones where the game selects no script objects
    // (Interpreter.cpp: NewLocals); they are outside the object table.
    static constexpr size_t kSpareLocals = 64;
    std::vector<std::unique_ptr<QZObjectBase>> spareLocals;
    // The locals of calls whose code names no local variable: no slot (Interpreter.cpp: EnterCall).
    std::unique_ptr<QZObjectBase> slotlessLocals;
    VMProgram program;
    VMBreakpointTable breakpoints;
    VMDebugState debug;
};
extern VMState g_VM;
