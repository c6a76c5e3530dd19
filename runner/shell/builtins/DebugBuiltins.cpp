// Debug output from game code: messages on the output console, the timing overlay switch and memory-log events.
#include "runner/shell/builtins/MiscBuiltins.h"

#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/Console.h"
#include "runner/core/MemoryManager.h"
#include "runner/core/ValueText.h"

#include <cstring>

namespace {

constexpr size_t kMessageBufferStart = 256;

void F_ShowDebugMessage(ScriptValue&, CInstance*, CInstance*, int, ScriptValue* args)
{
    Builtin_ShowDebugMessage(&args[0]);
}

void F_ShowDebugOverlay(ScriptValue&, CInstance*, CInstance*, int, ScriptValue* args)
{
    if (Arg_GetBool(args, 0)) g_DebugOverlayOptions |= kDebugOverlayTiming;
    else g_DebugOverlayOptions &= ~kDebugOverlayTiming;
}

// The text goes to the memory log as it is (never as a format); a text starting with the six characters
// "DumpMe" also prints the memory total.
void F_DebugEvent(ScriptValue&, CInstance*, CInstance*, int, ScriptValue* args)
{
    const char* text = Arg_GetString(args, 0);
    if (!text) text = "";
    MemoryManager_LogEvent("%s", text);
    if (std::strncmp(text, "DumpMemory", 6) == 0) MemoryManager_ReportTotal();
}

const BuiltinRegistration kDebugBuiltins[] = {
    {"show_debug_message", F_ShowDebugMessage, 1, 0},
    {"show_debug_overlay", F_ShowDebugOverlay, 1, 0},
    {"debug_event", F_DebugEvent, 1, 0},
};

} // namespace

void Builtin_ShowDebugMessage(const ScriptValue* value)
{
    if (!value) return;
    if (value->Kind() == VALUE_STRING) {
        const char* text = Value_GetStringText(value);
        Console_GameOutput("%s\n", text ? text : "");
        return;
    }
    TextBuffer buffer{};
    buffer.start = static_cast<char*>(MemoryManager_Alloc(kMessageBufferStart, __FILE__, __LINE__, false));
    if (buffer.start) {
        buffer.start[0] = '\0';
        buffer.write = buffer.start;
        buffer.capacity = kMessageBufferStart;
    }
    ScriptValue copy = *value; // the text conversion takes a mutable value; the bits are only read
    Value_ToText(&buffer, &copy);
    Console_GameOutput("%s\n", buffer.start ? buffer.start : "");
    TextBuffer_Free(&buffer);
}

void Misc_RegisterDebugBuiltins() { Code_Function_AddTable(kDebugBuiltins); }
