// Script constant table: two parallel arrays (names and values) that grow by one per constant.
#include "runner/core/Constants.h"

#include "runner/core/ConstantTable.h"
#include "runner/core/CoreState.h"
#include "runner/core/ErrorReport.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

namespace {
// The ASCII ranges are spelled out, so the answer does not depend on the C locale as isalpha
// would. The terminating zero is no name start, which is how an empty text gets refused without a
// length test.
bool IsNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
// For the second character onwards: digits are allowed here but not in front, so "_1" is a name
// and "1up" is not.
bool IsNameChar(char c) { return IsNameStart(c) || (c >= '0' && c <= '9'); }
// Blanks, control characters and every byte from 128 up (signed 8-bit <= 32).
bool IsTrimmed(char c) { return static_cast<signed char>(c) <= 32; }

// Appends a family's rows in table order. It does not look at the family's `always` flag; the
// caller decides that beforehand.
void AddFamily(const ConstantFamily& family)
{
    for (size_t i = 0; i < family.count; ++i) Code_Constant_AddValue(family.rows[i].name, family.rows[i].value);
}
}

// Appends to whatever the table holds and does not empty it first, so a second run needs
// Code_Constant_Free or Core_Reset before it, or each constant is there twice.
// `g_Core.constantsNoDllCalls` is read only here, so it must be set before this call; a later
// change has no effect on a filled table.
void Code_Constant_Init()
{
    for (size_t i = 0; i < kBuiltinConstantFamilyCount; ++i) {
        const ConstantFamily& family = kBuiltinConstantFamilies[i];
        // A family marked `always` goes in whatever the mode; one that is not goes in only while
        // the flag is false. With the flag set, dll_cdecl and dll_stdcall are therefore unknown
        // names to the lookups.
        if (family.always || !g_Core.constantsNoDllCalls) AddFamily(family);
    }
    AddFamily(kPlatformConstants);
}

// The one place where the table grows. A name and its value are appended together, which keeps the
// two arrays the same length and lets an index found in `names` be used in `values`. Neither the
// name's form nor a duplicate is checked: adding a name again leaves the older entry in place,
// hidden from the lookups but still counted. `value` must not point into the table itself, as a
// result of Code_Constant_Find does, because growing the array may move the values before the copy
// reads them.
void Code_Constant_Add(const char* name, const ScriptValue* value)
{
    g_Core.constants.names.push_back(OwnedText_Copy(name));
    // The slot has just been made, so nothing is released before the copy; Code_Constant_Resolve,
    // which writes over a value already set, has to release first.
    Value_CopyInto(&g_Core.constants.values.emplace_back().value, value);
}

// Shortcut for numbers, used by the built-in families and by Code_Constant_Define. The temporary
// lives only until this call returns.
void Code_Constant_AddValue(const char* name, double value)
{
    ScriptValue v = Value_MakeReal(value);
    Code_Constant_Add(name, &v);
}

bool Code_Constant_IsValidName(const char* text)
{
    // Null and the empty text both end here, so the loop below may start at the second character
    // without running past the end.
    if (!text || !IsNameStart(text[0])) return false;
    for (const char* p = text + 1; *p; ++p)
        if (!IsNameChar(*p)) return false;
    return true;
}

bool Code_Constant_Define(const char* text)
{
    // Null is turned into an empty text first, since a std::string must not be built from a null
    // pointer; it then fails the name check like any other empty name.
    std::string name = text ? text : "";
    // `first` and `last` enclose the part to keep, with `last` one past its end. For "  lives " (8
    // characters) they stop at 2 and 7, so 5 characters remain. For a text of blanks alone they
    // meet, the result is empty and the name is refused. Blanks inside are not touched, so "my
    // lives" is refused too.
    size_t first = 0, last = name.size();
    while (first < last && IsTrimmed(name[first])) ++first;
    while (last > first && IsTrimmed(name[last - 1])) --last;
    name = name.substr(first, last - first);
    if (Code_Constant_IsValidName(name.c_str())) {
        Code_Constant_AddValue(name.c_str(), 0.0);
        return true;
    }
    char message[1024];
    // The message shows the trimmed name, not the text as given. snprintf cuts a very long name so
    // that the message fits the buffer with its terminating zero.
    snprintf(message, sizeof message, "Constant name %s  is not valid.", name.c_str());
    Error_MessageBox(message);
    return false;
}

bool Code_Constant_Prepare()
{
    // The walk stops at the first refused name, so one message box appears at most, and the
    // constants defined before it stay in the table. An empty list answers true. These entries
    // come after those already present, so an option that repeats a built-in name hides the
    // built-in one.
    for (const OptionConstant& constant : g_Core.optionConstants)
        if (!Code_Constant_Define(constant.name.c_str())) return false;
    return true;
}

// The pointer leads into the table's own array: it holds only until the next constant is added,
// which may move the values, or the table is emptied. A caller that needs the value longer has to
// copy it.
const ScriptValue* Code_Constant_Find(const char* name)
{
    if (!name) return nullptr;
    // The index is signed so that an empty table starts at -1 and skips the loop, and so that the
    // countdown can end below 0.
    for (int32_t i = Code_Constant_Count() - 1; i >= 0; --i)
        if (strcasecmp(g_Core.constants.names[i].get(), name) == 0) return &g_Core.constants.values[i].value;
    return nullptr;
}

int32_t Code_Constant_Count() { return static_cast<int32_t>(g_Core.constants.names.size()); }

const char* Code_Constant_Name(int32_t index)
{
    // The returned text belongs to the table and is gone after Code_Constant_Free or Core_Reset.
    // Hidden duplicates have indexes of their own, so a walk over all indexes can meet one name
    // more than once.
    return index >= 0 && index < Code_Constant_Count() ? g_Core.constants.names[index].get() : nullptr;
}

void Code_Constant_Free()
{
    // Assigning a fresh record empties both arrays at once, so they cannot get out of step, and
    // their owning elements free the names and values. Pointers handed out earlier by
    // Code_Constant_Find and Code_Constant_Name are invalid from here on.
    g_Core.constants = ConstantTableState{};
}

// Compares with strcmp, so case matters here, unlike in Code_Constant_Find: "PI" finds the
// constant pi there but gives false here.
bool Code_Constant_Resolve(const char* name, ScriptValue* out)
{
    // Set before the null test and the search, so every path that answers false leaves the same
    // -1. The caller must go by the answer and not by the value: "self" is a constant whose value
    // is -1 as well.
    Value_SetReal(out, -1.0);
    if (!name) return false;
    for (int32_t i = Code_Constant_Count() - 1; i >= 0; --i) {
        if (strcmp(g_Core.constants.names[i].get(), name) == 0) {
            // `out` already holds the -1 from above; it is released before the copy writes over
            // it, as the constant may be of another kind than a number.
            Value_Release(out);
            Value_CopyInto(out, &g_Core.constants.values[i].value);
            return true;
        }
    }
    return false;
}
