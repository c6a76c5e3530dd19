// Services of the data structures for the rest of the runner.
#include "runner/ds/DSServices.h"

#include <cmath>
#include <cstdarg>

#include "runner/ds/DSBuiltins.h"
#include "runner/ds/DSHandles.h"
#include "runner/ds/DSList.h"
#include "runner/ds/DSMap.h"

namespace {

// Calls a built-in directly with a map index, a string key and a value, as game code would.
void CallMapBuiltin(BuiltinFunction f, int32_t map, const char* key, const ScriptValue& value)
{
    // The value goes in as a plain struct copy, so releasing it stays with the caller; only the
    // key text made here and the result are freed below.
    ScriptValue args[3] = {Value_MakeReal(map), Value_MakeUndefined(), value};
    Value_InitString(&args[1], key);
    ScriptValue result = Value_MakeUndefined();
    f(result, nullptr, nullptr, 3, args);
    Value_Free(&result);
    Value_Free(&args[1]);
}

} // namespace

int32_t DS_CreateMap()
{
    int32_t index = DS_AllocMapSlot();
    // The slot is picked first, so a negative index returns without a map having been created.
    if (index >= 0) DS_StoreMap(index, new CDS_Map());
    return index;
}

int32_t DS_CreateList()
{
    int32_t index = DS_AllocListSlot();
    if (index >= 0) DS_StoreList(index, new CDS_List());
    return index;
}

void DS_ClearMap(int32_t index)
{
    if (CDS_Map* map = DS_GetMap(index)) map->Clear();
    else DS_ReportMissing();
}

void DS_ClearList(int32_t index)
{
    if (CDS_List* list = DS_GetList(index)) list->Clear();
    else DS_ReportMissing();
}

// A double holds every int32 exactly, so going through the real version loses nothing.
void DS_MapAddInt(int32_t map, const char* key, int32_t value) { DS_MapAddReal(map, key, value); }

void DS_MapAddReal(int32_t map, const char* key, double value)
{
    CallMapBuiltin(F_DsMapAdd, map, key, Value_MakeReal(value));
}

void DS_MapAddInt64(int32_t map, const char* key, int64_t value)
{
    ScriptValue v = Value_MakeUndefined();
    // Kind and payload are set by hand to keep all 64 bits; as a real, 9007199254740993 would
    // become 9007199254740992.
    v.kind = VALUE_INT64;
    v.i64 = value;
    CallMapBuiltin(F_DsMapAdd, map, key, v);
}

void DS_MapAddString(int32_t map, const char* key, const char* value)
{
    ScriptValue v = Value_MakeUndefined();
    Value_InitString(&v, value);
    CallMapBuiltin(F_DsMapAdd, map, key, v);
    Value_Free(&v);
}

void DS_MapAddListIndex(int32_t map, const char* key, int32_t list)
{
    CallMapBuiltin(F_DsMapAddList, map, key, Value_MakeReal(list));
}

bool DS_MapInsertReal(int32_t map, const char* key, double value)
{
    CDS_Map* m = DS_GetMap(map);
    // False means either no such map or a key already present, and neither is reported.
    return m && m->AddEntry(key, value);
}

bool DS_MapInsertString(int32_t map, const char* key, const char* value)
{
    CDS_Map* m = DS_GetMap(map);
    // Null becomes an empty text here, since AddEntry takes a null text to mean that the real is
    // the value.
    return m && m->AddEntry(key, 0.0, value ? value : "");
}

void DS_ListAddInt64(int32_t list, int64_t value)
{
    CDS_List* l = DS_GetList(list);
    if (!l) {
        DS_ReportMissing();
        return;
    }
    ScriptValue v = Value_MakeUndefined();
    v.kind = VALUE_INT64;
    v.i64 = value;
    l->Add(&v);
}

void DS_ListAddMap(int32_t list, int32_t map)
{
    CDS_List* l = DS_GetList(list);
    if (!l) {
        DS_ReportMissing();
        return;
    }
    ScriptValue v = Value_MakeReal(map);
    l->Add(&v);
    // The mark goes on the list's own item, not on the local value, because DS_TagNested needs the
    // slot that stays. On a plain real the kind word becomes 0x80000000, which DS_IsMarkedMap
    // recognises.
    if (ScriptValue* item = l->GetItem(l->Size() - 1)) {
        item->kind |= KIND_MARK_DSMAP;
        DS_TagNested(item);
    }
}

int32_t DS_CreateMapFromList(int32_t n, ...)
{
    auto* map = new CDS_Map();
    va_list args;
    va_start(args, n);
    for (int32_t i = 0; i < n; ++i) {
        const char* key = va_arg(args, const char*);
        // Variable arguments are not converted to the type read here, so a caller must write 5.0
        // and not 5 for the real.
        double real = va_arg(args, double);
        const char* text = va_arg(args, const char*);
        map->AddEntry(key, real, text);
    }
    va_end(args);
    int32_t index = DS_AllocMapSlot();
    // The map was filled before it had an index, so nothing else owns it yet and it must be
    // deleted here.
    if (index < 0) {
        delete map;
        return -1;
    }
    DS_StoreMap(index, map);
    return index;
}

void DS_DestroyMap(int32_t index)
{
    ScriptValue arg = Value_MakeReal(index);
    ScriptValue result = Value_MakeUndefined();
    F_DsMapDestroy(result, nullptr, nullptr, 1, &arg);
    Value_Free(&result);
}

void DS_QueueDequeue(int32_t queue, ScriptValue* out)
{
    if (queue < 0) return;
    ScriptValue arg = Value_MakeReal(queue);
    // The old content is released before the built-in writes its result over it, so out must hold
    // an initialised value; a negative queue index leaves it untouched.
    Value_Free(out);
    F_DsQueueDequeue(*out, nullptr, nullptr, 1, &arg);
}

int32_t DS_QueueSize(int32_t queue)
{
    if (queue < 0) return 0;
    ScriptValue arg = Value_MakeReal(queue);
    ScriptValue result = Value_MakeUndefined();
    F_DsQueueSize(result, nullptr, nullptr, 1, &arg);
    // A result that is not a real counts as size 0.
    double size = result.Kind() == VALUE_REAL ? result.real : 0.0;
    Value_Free(&result);
    return static_cast<int32_t>(std::lround(size));
}
