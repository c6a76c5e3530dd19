// List built-ins (ds_list_*) and the two general ones (ds_set_precision, ds_exists).
#include "runner/ds/DSBuiltinSupport.h"
#include "runner/ds/DSBuiltins.h"
#include "runner/ds/DSList.h"
#include "runner/ds/DSState.h"
#include "runner/ds/ValueCompare.h"

namespace {
// Gives scripts their list operations. The list functions turn the handle in args[0] into a
// CDS_List, pass the remaining arguments to it and put any answer in result; when the handle names
// no list they stop there, and result keeps what it held on entry. Create and destroy work on
// table slots instead of a fetched list, and copy looks up its two handles itself so that a
// failure of either gives one report.
CDS_List* FetchList(const ScriptValue* args, int i = 0) { return DS_FetchChecked(g_DS.handles.lists, args, i); }

// ORs the mark into the stored item itself, so its other kind bits and its payload survive, and
// DS_TagNested then sees the mark already set. A missing list or item leaves result untouched.
void MarkItem(ScriptValue& result, const ScriptValue* args, uint32_t mark)
{
    CDS_List* list = FetchList(args);
    if (!list) return;
    ScriptValue* item = list->GetItem(Arg_GetInt32(args, 1));
    if (!item) return;
    item->kind |= mark;
    DS_TagNested(item);
    DS_ResultLookup(result, item);
}
} // namespace

DS_BUILTIN(F_DsSetPrecision) { DS_SetPrecision(Arg_GetReal(args, 0)); }

DS_BUILTIN(F_DsExists) { DS_ResultReal(result, DS_Exists(Arg_GetInt32(args, 0), Arg_GetInt32(args, 1)) ? 1 : 0); }

DS_BUILTIN(F_DsListCreate)
{
    int32_t index = DS_AllocListSlot();
    // A list is built only for a slot that was handed out; a negative index goes straight back to
    // the script as the result.
    if (index >= 0) DS_StoreList(index, new CDS_List());
    DS_ResultReal(result, index);
}

// An index inside the table whose list is already gone is ignored without a report.
DS_BUILTIN(F_DsListDestroy)
{
    int32_t index = Arg_GetInt32(args, 0);
    if (!g_DS.handles.lists.InRange(index)) {
        DS_ReportMissing();
        return;
    }
    DS_FreeList(index);
}

DS_BUILTIN(F_DsListClear)
{
    if (CDS_List* list = FetchList(args)) list->Clear();
}

DS_BUILTIN(F_DsListCopy)
{
    CDS_List* to = g_DS.handles.lists.Get(Arg_GetInt32(args, 0));
    CDS_List* from = g_DS.handles.lists.Get(Arg_GetInt32(args, 1));
    if (!to || !from) {
        DS_ReportMissing();
        return;
    }
    to->Copy(from);
}

DS_BUILTIN(F_DsListSize)
{
    if (CDS_List* list = FetchList(args)) DS_ResultReal(result, list->Size());
}

DS_BUILTIN(F_DsListEmpty)
{
    if (CDS_List* list = FetchList(args)) DS_ResultReal(result, list->Empty() ? 1 : 0);
}

DS_BUILTIN(F_DsListAdd)
{
    // The count is tested before the handle, so a call with the handle alone is reported even if
    // that list exists.
    if (argc < 2) {
        DS_ReportMissing();
        return;
    }
    // Values are added in argument order: (list, 5, 6) adds 5, then 6.
    if (CDS_List* list = FetchList(args))
        for (int i = 1; i < argc; ++i) list->Add(&args[i]);
}

DS_BUILTIN(F_DsListInsert)
{
    if (CDS_List* list = FetchList(args)) list->Insert(Arg_GetInt32(args, 1), &args[2]);
}

DS_BUILTIN(F_DsListReplace)
{
    if (CDS_List* list = FetchList(args)) list->Replace(Arg_GetInt32(args, 1), &args[2]);
}

DS_BUILTIN(F_DsListDelete)
{
    if (CDS_List* list = FetchList(args)) list->Delete(Arg_GetInt32(args, 1));
}

DS_BUILTIN(F_DsListFindIndex)
{
    if (CDS_List* list = FetchList(args)) DS_ResultReal(result, list->FindIndex(&args[1]));
}

DS_BUILTIN(F_DsListFindValue)
{
    if (CDS_List* list = FetchList(args)) DS_ResultLookup(result, list->GetItem(Arg_GetInt32(args, 1)));
}

DS_BUILTIN(F_DsListMarkAsList) { MarkItem(result, args, KIND_MARK_DSLIST); }

DS_BUILTIN(F_DsListMarkAsMap) { MarkItem(result, args, KIND_MARK_DSMAP); }

DS_BUILTIN(F_DsListSort)
{
    if (CDS_List* list = FetchList(args)) list->Sort(Arg_GetBool(args, 1));
}

DS_BUILTIN(F_DsListShuffle)
{
    if (CDS_List* list = FetchList(args)) list->Shuffle();
}

DS_BUILTIN(F_DsListWrite)
{
    if (CDS_List* list = FetchList(args)) DS_ResultText(result, list->Write());
}

DS_BUILTIN(F_DsListRead)
{
    CDS_List* list = FetchList(args);
    if (!list) return;
    const char* text = DS_ReadText(args);
    bool legacy = DS_LegacyFlag(argc, args);
    // Null text leaves the list as it was.
    if (text) list->Read(text, legacy);
}

DS_BUILTIN(F_DsListSet)
{
    if (CDS_List* list = FetchList(args)) list->Set(Arg_GetInt32(args, 1), &args[2]);
}

DS_BUILTIN(F_DsListSetPost)
{
    // Set receives result as its third argument, so what the script gets back is up to Set.
    if (CDS_List* list = FetchList(args)) list->Set(Arg_GetInt32(args, 1), &args[2], &result);
}

DS_BUILTIN(F_DsListSetPre)
{
    CDS_List* list = FetchList(args);
    if (!list) return;
    // The value is stored first and then handed back, whatever Set did with the index; without a
    // list there is no answer at all.
    list->Set(Arg_GetInt32(args, 1), &args[2]);
    DS_ResultCopy(result, &args[2]);
}
