// Value records of the text form: the kind word, then a payload chosen by it.
#include "runner/ds/DSTextForm.h"

#include <string>
#include <vector>

#include "runner/core/Console.h"
#include "runner/ds/DSHandles.h"
#include "runner/ds/DSList.h"
#include "runner/ds/DSMap.h"
#include "runner/ds/DSState.h"
#include "runner/ds/DSStorage.h"
#include "runner/ds/DSTextRecords.h"

namespace {

// Writes and reads script values as records of an integer kind word and a payload that depends on
// it. DS_WriteValue recurses through arrays here and through lists and maps by way of their
// container records, while g_DS.writePath keeps the containers still open above the current value
// so that a cycle is cut instead of followed. Reading mirrors this in DS_ReadValueNested, which
// carries a depth count instead of a path and lets the mode decide which payload fields to expect.
// A change to one side's field order needs the same change on the other.
bool OnWritePath(const void* p)
{
    // Compared by address, so two separate arrays with equal contents do not count as a
    // recurrence.
    for (const void* q : g_DS.writePath)
        if (q == p) return true;
    return false;
}

} // namespace

void DS_WritePathEnter(const void* container) { g_DS.writePath.push_back(container); }
// Must match an earlier Enter, since popping an empty vector is undefined.
void DS_WritePathLeave() { g_DS.writePath.pop_back(); }

namespace {

void WriteUnsupported(DSStream& stream, uint32_t word)
{
    stream.WriteInteger(static_cast<int32_t>(word));
    Console_Output("Attempting to WriteValue for unsupported type %d\n", static_cast<int32_t>(word));
}

// A marked value: its nested list or map follows the word as that container's own record.
void WriteMarked(DSStream& stream, const ScriptValue* value)
{
    double real = value->real;
    // Casting an out-of-range double is undefined, so the bounds are tested first: 2147483647.9
    // truncates to 2147483647, while 2147483648.0 or a NaN (which fails both tests) becomes -1.
    int32_t index = (real > -2147483649.0 && real < 2147483648.0) ? static_cast<int32_t>(real) : -1;
    const void* nested = nullptr;
    if (DS_IsMarkedMap(value)) nested = DS_GetMap(index);
    else nested = DS_GetList(index);
    // Here the word goes out without a record. ReadMarked then sees no container marker after it
    // and reports an unsupported value.
    if (!nested || OnWritePath(nested)) {
        WriteUnsupported(stream, value->kind);
        return;
    }
    stream.WriteInteger(static_cast<int32_t>(value->kind));
    if (DS_IsMarkedMap(value)) DS_WriteMapRecord(stream, static_cast<const CDS_Map*>(nested));
    else DS_WriteListRecord(stream, static_cast<const CDS_List*>(nested));
}

// An array that holds itself (directly or through inner arrays) writes as empty where it recurs.
void WriteArray(DSStream& stream, const RefArray* array)
{
    // A row count of 0 is a complete array record, so the reader stays in step and builds an empty
    // array.
    if (!array || OnWritePath(array)) {
        stream.WriteInteger(0);
        return;
    }
    // The array leaves the path once its rows are done, so an array held twice side by side is
    // written in full both times. Rows of 3 and 1 items write as 2, 3, three records, 1, one
    // record.
    DS_WritePathEnter(array);
    stream.WriteInteger(array->rowCount);
    for (int32_t r = 0; r < array->rowCount; ++r) {
        const RefArrayRow& row = array->rows[r];
        stream.WriteInteger(row.length);
        for (int32_t i = 0; i < row.length; ++i) DS_WriteValue(stream, &row.items[i]);
    }
    DS_WritePathLeave();
}

void ReadArray(ScriptValue* value, DSStream& stream, int32_t mode, int32_t depth)
{
    // Kind and array are set before the row count is examined, so a zero or negative count still
    // yields an empty array.
    value->kind = VALUE_ARRAY;
    value->arr = RefArray_Create(value);
    int32_t rows = stream.ReadInteger();
    if (rows <= 0 || !value->arr) return;
    // A row takes at least its 4-byte length, so a larger count cannot be genuine. With 40 bytes
    // left, a count of 1000000 is cut to 10 before it sizes an allocation.
    if (rows > DS_RecordsLeft(stream)) rows = DS_RecordsLeft(stream);
    RefArray* array = value->arr;
    if (rows == 0) return;
    array->rows = static_cast<RefArrayRow*>(Code_Alloc(sizeof(RefArrayRow) * static_cast<size_t>(rows), __LINE__));
    if (!array->rows) return;
    // Set after the allocation succeeded, so rowCount does not promise rows that have no storage.
    array->rowCount = rows;
    for (int32_t r = 0; r < rows; ++r) {
        int32_t n = stream.ReadInteger();
        if (n > DS_RecordsLeft(stream)) n = DS_RecordsLeft(stream);
        if (n <= 0) continue;
        auto* items = static_cast<ScriptValue*>(Code_Alloc(sizeof(ScriptValue) * static_cast<size_t>(n), __LINE__));
        if (!items) continue;
        array->rows[r].items = items; // cleared storage reads as real 0
        array->rows[r].length = n;
        // The nested read starts by releasing the item, which is why the storage must already hold
        // a valid value.
        for (int32_t i = 0; i < n; ++i) DS_ReadValueNested(&items[i], stream, mode, depth + 1);
    }
}

// A marked word in the current form: the nested record follows when the next field is its marker.
void ReadMarked(ScriptValue* value, DSStream& stream, uint32_t word, int32_t depth)
{
    // Peeked, not read: without a marker the field belongs to the next record and must stay in the
    // stream.
    int32_t next = stream.PeekInteger();
    bool isMap = (word & KIND_MARK_DSMAP) != 0;
    bool hasRecord = isMap ? (next == DS_MARKER_MAP || next == DS_MARKER_MAP_OLD)
                           : (next == DS_MARKER_LIST || next == DS_MARKER_LIST_OLD);
    if (!hasRecord) {
        Console_Output("Attempting to ReadValue for unsupported type %d\n", static_cast<int32_t>(word));
        return;
    }
    stream.ReadInteger();
    int32_t index;
    if (isMap) {
        index = DS_AllocMapSlot();
        if (index < 0) return;
        auto* map = new CDS_Map();
        // The container is stored in its slot before its body is read, because nested records in
        // that body may allot slots of their own.
        DS_StoreMap(index, map);
        DS_ReadMapBody(map, stream, depth + 1);
    } else {
        index = DS_AllocListSlot();
        if (index < 0) return;
        auto* list = new CDS_List();
        DS_StoreList(index, list);
        // The marker picks the mode for the items: 302 reads them as current, 301 as older. The
        // map body takes no mode.
        DS_ReadListBody(list, stream, next == DS_MARKER_LIST ? DS_READ_CURRENT : DS_READ_OLDER, depth + 1);
    }
    // The text holds no index, so the value gets the newly allotted one, which may differ from the
    // index at writing time. It is marked only after its container has been read.
    value->real = index;
    value->kind = word;
    DS_TagNested(value);
}

} // namespace

void DS_WriteValue(DSStream& stream, const ScriptValue* value)
{
    uint32_t word = value->kind;
    if (DS_IsMarked(value)) {
        WriteMarked(stream, value);
        return;
    }
    switch (word) {
    case VALUE_REAL:
    case VALUE_BOOL:
        stream.WriteInteger(static_cast<int32_t>(word));
        stream.WriteReal(value->real);
        break;
    case VALUE_STRING:
        stream.WriteInteger(VALUE_STRING);
        stream.WriteString(Value_GetStringText(value));
        break;
    case VALUE_ARRAY:
        stream.WriteInteger(VALUE_ARRAY);
        WriteArray(stream, value->arr);
        break;
    case VALUE_PTR:
        stream.WriteInteger(VALUE_PTR);
        // The low 32 bits travel, sign-extended to 64: 0x90000000 is written as -1879048192, and
        // the reader's cast through uint32_t turns it back into 0x90000000.
        stream.WriteInt64(static_cast<int32_t>(reinterpret_cast<uintptr_t>(value->ptr)));
        break;
    case VALUE_UNDEFINED:
        stream.WriteInteger(VALUE_UNDEFINED);
        break;
    case VALUE_INT32:
        stream.WriteInteger(VALUE_INT32);
        stream.WriteInteger(value->i32);
        break;
    case VALUE_INT64:
        stream.WriteInteger(VALUE_INT64);
        stream.WriteInt64(value->i64);
        break;
    default:
        WriteUnsupported(stream, word);
        break;
    }
}

void DS_ReadValue(ScriptValue* value, DSStream& stream, int32_t mode) { DS_ReadValueNested(value, stream, mode, 0); }

void DS_ReadValueNested(ScriptValue* value, DSStream& stream, int32_t mode, int32_t depth)
{
    Value_Free(value);
    // DS_ReadValue starts at depth 0, so depth 64 is still read and 65 exhausts the stream, which
    // also stops the enclosing levels from reading on into misplaced data.
    if (depth > DS_MAX_NESTING) {
        stream.Exhaust();
        return;
    }
    auto word = static_cast<uint32_t>(stream.ReadInteger());
    if (mode == DS_READ_LEGACY) {
        // A legacy record has a word, a real and a string in fixed order. The real is consumed
        // just to reach the string, and the result is a string whatever the word says.
        stream.ReadReal();
        std::string text;
        bool has = stream.ReadString(&text);
        Value_InitString(value, has ? text.c_str() : "");
        return;
    }
    // A bool has a payload in the current form only; in the older form it falls through to the
    // branch that sets the kind alone.
    if (word == VALUE_REAL || (mode == DS_READ_CURRENT && word == VALUE_BOOL)) {
        value->kind = word;
        value->real = stream.ReadReal();
        return;
    }
    if (word == VALUE_STRING) {
        std::string text;
        bool has = stream.ReadString(&text);
        Value_InitString(value, has ? text.c_str() : "");
        return;
    }
    if (word == VALUE_ARRAY) {
        ReadArray(value, stream, mode, depth);
        return;
    }
    if (mode == DS_READ_OLDER) {
        // The older form carries no payload for other kinds; kinds that would hold a reference read as undefined.
        bool marked = (word & 0xFFFFu) == 0 && word > 0x3FFFFFFFu;
        bool plain = marked || word == VALUE_BOOL || word == VALUE_INT32 || word == VALUE_INT64 ||
                     word == VALUE_UNDEFINED || word == VALUE_PTR;
        if (plain) value->kind = word;
        return;
    }
    switch (word) {
    case VALUE_PTR:
        value->kind = VALUE_PTR;
        value->ptr = reinterpret_cast<void*>(static_cast<uintptr_t>(static_cast<uint32_t>(stream.ReadInt64())));
        return;
    case VALUE_UNDEFINED:
        return;
    case VALUE_INT32:
        value->kind = VALUE_INT32;
        value->i32 = stream.ReadInteger();
        return;
    case VALUE_INT64:
        value->kind = VALUE_INT64;
        value->i64 = stream.ReadInt64();
        return;
    default:
        // Marked words have 16 clear low bits and a value of at least 0x40000000: 0x80000000
        // passes, 0x40000001 and 0x00010000 do not.
        if ((word & 0xFFFFu) == 0 && word > 0x3FFFFFFFu) {
            ReadMarked(value, stream, word, depth);
            return;
        }
        Console_Output("Attempting to ReadValue for unsupported type %d\n", static_cast<int32_t>(word));
        return;
    }
}
