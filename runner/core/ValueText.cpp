// Text of a value: the by-kind rules, the guard against arrays that contain themselves, and the buffers.
#include "runner/core/ValueText.h"

#include "runner/core/MemoryManager.h"
#include "runner/core/RuntimeError.h"
#include "runner/core/ScriptValue.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {
constexpr const char* kValueTextSource = "Files/Code/Code_Main";
constexpr int kValueTextLine = 818;

// Visit passes: every conversion takes a new counter value; the outermost one in progress fixes the pass
// below which a holder's mark means "not yet written in this conversion".
struct VisitState {
    int32_t counter = 0;
    int32_t depth = 0;
    int32_t outerPass = 0;
};
VisitState g_visit; // kept: the visit counter only grows, so an older walk's mark never looks current

void AppendReal(TextBuffer* buffer, double d)
{
    char local[400]; // "%.2f" of the largest double is 312 characters
    if (std::isnan(d)) {
        TextBuffer_Append(buffer, "NaN");
        return;
    }
    if (std::isfinite(d) && std::trunc(d) == d) {
        // Whole numbers print without decimals, also those beyond the 64-bit range.
        if (std::fabs(d) < 9223372036854775808.0) snprintf(local, sizeof local, "%lld", static_cast<long long>(d));
        else snprintf(local, sizeof local, "%.0f", d);
    } else {
        snprintf(local, sizeof local, "%.2f", d);
    }
    TextBuffer_Append(buffer, local);
}

void AppendArray(TextBuffer* buffer, ScriptValue* value)
{
    TextBuffer_Append(buffer, "{ ");
    RefArray* array = value->arr;
    if (array && array->visitMark < g_visit.outerPass) {
        array->visitMark = g_visit.counter;
        for (int32_t r = 0; r < array->rowCount; ++r) {
            TextBuffer_Append(buffer, "{ ");
            const RefArrayRow& row = array->rows[r];
            for (int32_t c = 0; c < row.length; ++c) {
                if (c > 0) TextBuffer_Append(buffer, ",");
                Value_ToText(buffer, &row.items[c]);
            }
            TextBuffer_Append(buffer, " }, ");
        }
    }
    TextBuffer_Append(buffer, " }");
}

// Without a script object model an object has no "toString": only a null object gives a text.
void AppendObject(TextBuffer* buffer, ScriptValue* value)
{
    if (!value->obj) TextBuffer_Append(buffer, "null");
}
}

void TextBuffer_Append(TextBuffer* buffer, const char* text)
{
    if (!text) return;
    size_t length = strlen(text);
    size_t written = buffer->start ? static_cast<size_t>(buffer->write - buffer->start) : 0;
    size_t needed = length + written + 1;
    if (buffer->capacity < needed) {
        size_t grown = buffer->capacity * 2 > needed + 1 ? buffer->capacity * 2 : needed + 1;
        char* block = static_cast<char*>(MemoryManager_Realloc(buffer->start, grown, kValueTextSource, kValueTextLine));
        if (!block) return; // out of memory: the text is cut here
        buffer->start = block;
        buffer->capacity = grown;
        buffer->write = block + written;
    }
    memcpy(buffer->write, text, length + 1);
    buffer->write += length;
}

void TextBuffer_Free(TextBuffer* buffer)
{
    MemoryManager_Free(buffer->start);
    *buffer = TextBuffer{};
}

void Value_ToText(TextBuffer* buffer, ScriptValue* value)
{
    g_visit.counter = static_cast<int32_t>(static_cast<uint32_t>(g_visit.counter) + 1);
    if (g_visit.depth++ == 0) g_visit.outerPass = g_visit.counter;
    char local[64];
    switch (value->Kind()) {
    case VALUE_REAL: AppendReal(buffer, value->real); break;
    case VALUE_STRING: TextBuffer_Append(buffer, Value_GetStringText(value)); break;
    case VALUE_ARRAY: AppendArray(buffer, value); break;
    case VALUE_PTR:
        snprintf(local, sizeof local, "%p", value->ptr);
        TextBuffer_Append(buffer, local);
        break;
    case VALUE_UNDEFINED: TextBuffer_Append(buffer, "undefined"); break;
    case VALUE_OBJECT: AppendObject(buffer, value); break;
    case VALUE_INT32:
        snprintf(local, sizeof local, "%d", value->i32);
        TextBuffer_Append(buffer, local);
        break;
    case VALUE_INT64:
        snprintf(local, sizeof local, "%lld", static_cast<long long>(value->i64));
        TextBuffer_Append(buffer, local);
        break;
    case VALUE_BOOL: TextBuffer_Append(buffer, value->real == 0.0 ? "0" : "1"); break;
    case VALUE_UNSET: Code_RuntimeError("STRING argument is unset"); break;
    default: break; // vec3, vec4, matrix, accessor, null and iterator have no text
    }
    if (--g_visit.depth == 0) g_visit.outerPass = 0;
}

char* JS_StringBuilder::Reserve(size_t n)
{
    if (capacity < used + 1 || capacity - used - 1 < n) {
        size_t grown = capacity == 0 ? n * 3 / 2 : capacity * 3 / 2;
        if (grown < used + n + 1) grown = (used + n) * 3 / 2 + 1;
        char* block = static_cast<char*>(MemoryManager_Alloc(grown, kValueTextSource, kValueTextLine, true));
        if (!block) return nullptr;
        if (buffer) memcpy(block, buffer, used + 1);
        MemoryManager_Free(buffer);
        buffer = block;
        capacity = grown;
    }
    return buffer + used;
}

void JS_StringBuilder::Append(const char* text)
{
    if (!text) return;
    size_t length = strlen(text);
    char* space = Reserve(length + 1);
    if (!space) return;
    memcpy(space, text, length + 1);
    used += length;
}

JS_StringBuilder& JS_StringBuilder::AppendValueText(ScriptValue* value)
{
    TextBuffer text{};
    text.start = static_cast<char*>(MemoryManager_Alloc(256, kValueTextSource, kValueTextLine, true));
    text.write = text.start;
    text.capacity = text.start ? 256 : 0;
    Value_ToText(&text, value);
    Append(text.start ? text.start : "");
    TextBuffer_Free(&text);
    return *this;
}

void JS_StringBuilder::Free()
{
    MemoryManager_Free(buffer);
    buffer = nullptr;
    capacity = 0;
    used = 0;
}
