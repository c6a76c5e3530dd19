// The interpreter's state between runs: the running frame, the loop's counters, watch runs, withheld
// script objects, the string handles and the captured environments. VM_ResetState assigns it fresh.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

struct QZObjectBase;
struct RefString;
struct VMFrame;

// The library table's "bytecode" row runs VM_ResetProgram, then VM_ResetState (which keeps the loop's
// budget, a test seam). The library's other state, and what puts it back:
// - The code image (`g_VMProgram`, CodeProgram.h): VM_ResetProgram assigns it fresh, and the load column
//   runs it again before every walk; it first empties the breakpoint table (`g_Breakpoints`,
//   Breakpoints.cpp), whose entries name the image's buffers, and disarms it: a debugger arms it again.
// - The up-call table (`g_VMUpCalls`, VMDebug.h): the wiring step fills it after the reset.
// - Kept by the process: the debug loop's state (`g_Debug`, VMDebug.cpp: it follows the debugger link) and
//   the spare storage of ended runs' stacks (`g_SpareStacks`, VMStack.cpp).
struct VMState {
    struct Run {
        VMFrame* current = nullptr;
        int32_t nested = 0;
        bool trace = false;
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
    struct Strings {
        std::vector<RefString*> holders;
        std::vector<uint32_t> free;
        size_t live = 0;
    } strings;
    // Environments a script function made here keeps as its scope: they outlive the run that made them and
    // are left to the collector, which frees them once no function holds them.
    std::unordered_set<const QZObjectBase*> captured;
};
extern VMState g_VM;
