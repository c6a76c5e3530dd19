// Script exceptions in the interpreter: the try records of the code now running, the search for the run
// that catches a throw, and that run's resumption in its handler.
#include "runner/vm/Interpreter.h"
#include "runner/vm/VMHandlers.h"
#include "runner/scriptobj/Exceptions.h"

#include <algorithm>

void VM_HookTry(int32_t catchPosition, int32_t finallyPosition)
{
    VMFrame* f = VM_CurrentFrame();
    if (!f) return;
    f->tries.push_back({catchPosition, finallyPosition, f->stack.Top(), f->envs.size()});
}

void VM_UnhookTry()
{
    VMFrame* f = VM_CurrentFrame();
    if (f && !f->tries.empty()) f->tries.pop_back();
}

bool VM_FindExceptionHandler()
{
    for (VMFrame* f = VM_CurrentFrame(); f; f = f->outer) {
        // Script calls without a try statement are left at once.
        while (f->Depth() > 0 && f->tries.empty()) VM_PopCallFrame(*f);
        JS_Exception().unwinding = true;
        if (!f->tries.empty()) {
            JS_Exception().handlerFrame = f;
            return true;
        }
        f->ended = true; // returns to its caller as soon as the instruction that threw is done
    }
    JS_Exception().handlerFrame = nullptr;
    return false;
}

void VM_AfterThrow(VMFrame& f)
{
    if (JS_Exception().handlerFrame != &f || f.tries.empty()) {
        f.ended = true;
        return;
    }
    const VMTryRecord t = f.tries.back(); // stays hooked: the handler's code unhooks it
    JS_Exception().unwinding = false;
    // With-blocks entered inside the try statement are left, restoring self and other.
    while (f.envs.size() > t.envCount) {
        f.self = f.envs.back().savedSelf;
        f.other = f.envs.back().savedOther;
        f.envs.pop_back();
    }
    f.stack.DropTo(std::max(t.height, f.floor));
    int32_t position = t.catchPosition >= 0 ? t.catchPosition : t.finallyPosition;
    if (position < 0 || position % 4 != 0 || position >= f.Length()) {
        VM_RuntimeError(&f, "Execution Error - the handler of a try statement at %08x lies outside the code", position);
        return;
    }
    ScriptValue exception;
    Value_CopyInto(&exception, &JS_Exception().pending.value);
    VM_PushValue(f, exception);
    f.pc = position;
}
