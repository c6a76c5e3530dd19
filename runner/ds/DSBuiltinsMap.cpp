// Map built-ins (ds_map_*).
#include <cmath>

#include "runner/core/ErrorReport.h"
#include "runner/ds/DSBuiltinSupport.h"
#include "runner/ds/DSBuiltins.h"
#include "runner/ds/DSMap.h"
#include "runner/ds/DSState.h"

namespace {
// Gives scripts their map operations. Keys and values go to CDS_Map as pointers into args, and
// found entries come back through DS_ResultLookup. What a missing map does to result differs: add,
// replace and the nested forms write 0 beforehand, while size, exists and the find functions leave
// it untouched. The four nested forms share AddNested, which checks the handle given as value and
// marks a copy of it before storing.
CDS_Map* FetchMap(const ScriptValue* args, int i = 0) { return DS_FetchChecked(g_DS.handles.maps, args, i); }

// The key of an entry, copied without marks.
void ResultKey(ScriptValue& result, const MapEntry* entry)
{
    // A null entry, as when there is no neighbouring key, leaves result untouched.
    if (entry) DS_ResultLookup(result, &entry->key);
}

// ds_map_add_list and its three neighbours: the value must be a plain real naming a live list (or map).
void AddNested(ScriptValue& result, const ScriptValue* args, bool isMap, bool replace)
{
    // Answering 0 first lets the early returns below just leave; only a completed store raises it
    // to 1.
    DS_ResultReal(result, 0);
    CDS_Map* map = FetchMap(args);
    if (!map) return;
    const ScriptValue& v = args[2];
    bool valid = false;
    // The kind must be exactly VALUE_REAL, so an already marked real is refused. The range test
    // keeps the cast defined and also rejects NaN, whose comparison is false. The cast drops the
    // fraction: 3.7 looks up handle 3.
    if (v.kind == VALUE_REAL && std::fabs(v.real) < 2147483648.0) {
        auto index = static_cast<int32_t>(v.real);
        valid = isMap ? DS_GetMap(index) != nullptr : DS_GetList(index) != nullptr;
    }
    if (!valid) {
        Error_ReportRuntime(isMap ? "Invalid map index for value" : "Invalid list index for value", false);
        return;
    }
    // The mark goes on a copy, so the script's own argument keeps its plain kind.
    ScriptValue marked = v;
    marked.kind |= isMap ? KIND_MARK_DSMAP : KIND_MARK_DSLIST;
    DS_TagNested(&marked);
    bool done = replace ? map->Replace(&args[1], &marked) : map->Add(&args[1], &marked);
    if (done) DS_ResultReal(result, 1);
}
} // namespace

DS_BUILTIN(F_DsMapCreate)
{
    int32_t index = DS_AllocMapSlot();
    if (index >= 0) {
        auto* map = new CDS_Map();
        // Create runs only when there is exactly one argument, and before the map enters the
        // table.
        if (argc == 1) map->Create(Arg_GetInt32(args, 0));
        DS_StoreMap(index, map);
    }
    DS_ResultReal(result, index);
}

DS_BUILTIN(F_DsMapDestroy)
{
    int32_t index = Arg_GetInt32(args, 0);
    // Only the range is tested, so an index inside the table whose map is already gone reaches
    // DS_FreeMap with no report from here.
    if (!g_DS.handles.maps.InRange(index)) {
        DS_ReportMissing();
        return;
    }
    DS_FreeMap(index);
}

DS_BUILTIN(F_DsMapClear)
{
    if (CDS_Map* map = FetchMap(args)) map->Clear();
}

DS_BUILTIN(F_DsMapCopy)
{
    CDS_Map* to = g_DS.handles.maps.Get(Arg_GetInt32(args, 0));
    CDS_Map* from = g_DS.handles.maps.Get(Arg_GetInt32(args, 1));
    if (!to || !from) {
        DS_ReportMissing();
        return;
    }
    to->Copy(from);
}

DS_BUILTIN(F_DsMapSize)
{
    if (CDS_Map* map = FetchMap(args)) DS_ResultReal(result, map->Size());
}

DS_BUILTIN(F_DsMapEmpty)
{
    if (CDS_Map* map = FetchMap(args)) DS_ResultReal(result, map->Empty() ? 1 : 0);
}

DS_BUILTIN(F_DsMapAdd)
{
    // Makes a bad handle answer 0, the same as an add that was refused.
    DS_ResultReal(result, 0);
    if (CDS_Map* map = FetchMap(args)) DS_ResultReal(result, map->Add(&args[1], &args[2]) ? 1 : 0);
}

DS_BUILTIN(F_DsMapSet)
{
    if (CDS_Map* map = FetchMap(args)) map->Set(&args[1], &args[2]);
}

DS_BUILTIN(F_DsMapSetPre)
{
    // Copied before the map is looked up, so the script gets its value back even when the handle
    // is bad. F_DsListSetPre differs: it answers only if the list exists.
    DS_ResultCopy(result, &args[2]);
    if (CDS_Map* map = FetchMap(args)) map->Set(&args[1], &args[2]);
}

DS_BUILTIN(F_DsMapSetPost)
{
    if (CDS_Map* map = FetchMap(args)) map->Set(&args[1], &args[2], &result);
}

DS_BUILTIN(F_DsMapAddList) { AddNested(result, args, false, false); }
DS_BUILTIN(F_DsMapAddMap) { AddNested(result, args, true, false); }
DS_BUILTIN(F_DsMapReplaceList) { AddNested(result, args, false, true); }
DS_BUILTIN(F_DsMapReplaceMap) { AddNested(result, args, true, true); }

DS_BUILTIN(F_DsMapReplace)
{
    DS_ResultReal(result, 0);
    if (CDS_Map* map = FetchMap(args)) DS_ResultReal(result, map->Replace(&args[1], &args[2]) ? 1 : 0);
}

DS_BUILTIN(F_DsMapDelete)
{
    if (CDS_Map* map = FetchMap(args)) map->Delete(&args[1]);
}

DS_BUILTIN(F_DsMapExists)
{
    if (CDS_Map* map = FetchMap(args)) DS_ResultReal(result, map->Exists(&args[1]) ? 1 : 0);
}

DS_BUILTIN(F_DsMapFindValue)
{
    CDS_Map* map = FetchMap(args);
    if (!map) return;
    // An absent key leaves result as it was on entry, just as a missing map does.
    if (MapEntry* entry = map->Find(&args[1])) DS_ResultLookup(result, &entry->value);
}

DS_BUILTIN(F_DsMapFindPrevious)
{
    if (CDS_Map* map = FetchMap(args)) ResultKey(result, map->FindPrevious(&args[1]));
}

DS_BUILTIN(F_DsMapFindNext)
{
    if (CDS_Map* map = FetchMap(args)) ResultKey(result, map->FindNext(&args[1]));
}

DS_BUILTIN(F_DsMapFindFirst)
{
    if (CDS_Map* map = FetchMap(args)) ResultKey(result, map->FindFirst());
}

DS_BUILTIN(F_DsMapFindLast)
{
    if (CDS_Map* map = FetchMap(args)) ResultKey(result, map->FindLast());
}

DS_BUILTIN(F_DsMapWrite)
{
    if (CDS_Map* map = FetchMap(args)) DS_ResultText(result, map->Write());
}

DS_BUILTIN(F_DsMapRead)
{
    CDS_Map* map = FetchMap(args);
    if (!map) return;
    const char* text = DS_ReadText(args);
    bool legacy = DS_LegacyFlag(argc, args);
    map->Read(text, legacy);
}
