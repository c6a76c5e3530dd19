// The end of loading: every buffer verified, then the entries handed to the code objects.
#include "runner/core/CodeObject.h"
#include "runner/core/Console.h"
#include "runner/vm/CodeProgram.h"
#include "runner/vm/VMState.h"
#include "runner/vm/Verifier.h"

// Verifies the bytecode of each entry that has a buffer and stops at the first refusal, before any
// entry is handed over. An entry without a buffer still takes its place, so positions match the
// program's. Source texts come from VM_LoadDebugInfo, which therefore has to run first.
bool VM_FinishLoad()
{
    std::vector<BytecodeEntry> entries;
    for (const VMCodeEntry& e : g_VM.program.entries) {
        BytecodeEntry out;
        if (e.buffer) {
            VMVerifyResult r = VM_VerifyBuffer(*e.buffer, e.entryOffset);
            if (!r.ok) {
                Console_Output("Bytecode of %s refused at %08x: %s\n", e.name.c_str(), r.offset, r.reason.c_str());
                return false;
            }
            out = {e.name.c_str(), e.buffer, e.entryOffset, e.localCount, e.argumentCount, e.source.c_str()};
        }
        entries.push_back(out);
    }
    Code_SetBytecodeEntries(entries.data(), static_cast<int32_t>(entries.size()));
    return true;
}
