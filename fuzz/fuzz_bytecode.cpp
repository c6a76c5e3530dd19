// Fuzzes the bytecode loaders and the interpreter: the input is a code chunk body, a variable chunk body
// and a function chunk body (each but the last after its 32-bit length) placed in one data file; what
// loads and passes the verifier runs under an instruction budget, with runtime errors suppressed.
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/CodeObject.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/ProcessExit.h"
#include "runner/core/RuntimeError.h"
#include "runner/vm/CodeProgram.h"
#include "runner/vm/Interpreter.h"
#include "runner/instance/VariableNames.h"
#include "runner/instance/Variables.h"
#include "runner/vm/VMState.h"

#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

struct Exited : std::exception {};
// Turns a request to end the process into an exception, so the fuzz entry point can catch it and
// go on to its cleanup.
void ThrowOnExit(int) { throw Exited(); }
void Nothing(ScriptValue&, CInstance*, CInstance*, int, ScriptValue*) {}

// Cuts the next chunk body out of the file and moves at past it. Lengths are clamped to what is
// left: in a 10-byte file with 100 as its first word, the body starts at 4 with 6 bytes and at
// becomes 10, so the next call yields an empty body. With fewer than four bytes left for a length,
// at stays put and those bytes fall to the last chunk.
DataChunk Take(const std::vector<uint8_t>& file, size_t* at, bool last)
{
    DataChunk c;
    c.file = file.data();
    c.fileSize = file.size();
    c.formatVersion = 15;
    uint32_t length = 0;
    if (last) {
        length = static_cast<uint32_t>(file.size() - std::min(*at, file.size()));
    } else if (*at + 4 <= file.size()) {
        memcpy(&length, &file[*at], 4);
        *at += 4;
    }
    c.bodyOffset = std::min(*at, file.size());
    c.bodySize = std::min<size_t>(length, file.size() - c.bodyOffset);
    *at = c.bodyOffset + c.bodySize;
    return c;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The static initialiser runs on the first input only, so the exit hook and the two functions
    // are registered once per process.
    static bool once = [] {
        Process_SetExitTestSeam(ThrowOnExit);
        g_Process.headless = true;
        Code_Function_Add("f0", Nothing, 0, 0);
        Code_Function_Add("f2", Nothing, 2, 0);
        return true;
    }();
    (void)once;
    std::vector<uint8_t> file(data, data + size);
    size_t at = 0;
    // The order matters, as each call starts where the one before left at. The chunks point into
    // file, which must outlive them.
    DataChunk code = Take(file, &at, false), variables = Take(file, &at, false), functions = Take(file, &at, true);
    VM_ResetProgram();
    Variable_ResetNames();
    Variable_InitGlobals(16, 16);
    g_Core.errorDisplay.ending = false;
    try {
        // A loader that fails stops the chain, and nothing is run.
        bool ok = VM_LoadCodeChunk(code) && VM_LoadVariableChunk(variables) && VM_LoadFunctionChunk(functions) &&
                  VM_FinishLoad();
        if (ok) {
            g_Core.runtimeErrors.suppressed = true;
            VM_SetInstructionBudgetTestSeam(20000);
            for (const VMCodeEntry& entry : g_VM.program.entries) {
                if (!entry.buffer) continue;
                CCode object(-1, 0);
                object.codeBuffer = entry.buffer;
                object.entryOffset = entry.entryOffset;
                object.name = entry.name.c_str();
                ScriptValue result = Value_MakeUndefined();
                VM_ExecCode(&object, nullptr, nullptr, &result);
                Value_Release(&result);
                // The buffer is borrowed from the program's entry, so object lets go of it before
                // its destructor runs.
                object.codeBuffer = nullptr;
            }
            g_Core.runtimeErrors = {};
        }
    } catch (const Exited&) {
    }
    // Reached after a failed load, a finished run or a caught exit alike.
    Code_SetBytecodeEntries(nullptr, 0);
    VM_ResetProgram();
    VM_ResetState();
    Variable_ResetGlobals();
    return 0;
}
