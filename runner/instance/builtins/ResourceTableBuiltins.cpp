// Path, script and timeline resource built-ins. Each checks the index and forwards to the table or the
// asset; getters answer their stated value for an index that names nothing, setters then do nothing.
#include "runner/instance/builtins/ResourceTableBuiltins.h"

#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/Console.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/ScriptValue.h"
#include "runner/instance/Path.h"
#include "runner/instance/Script.h"
#include "runner/instance/TimeLine.h"

// The common handler signature, with all parameters marked as possibly unused. Handlers that don't
// assign result leave it as the caller set it up.
#define TABLE_BUILTIN(name)                                                                               \
    void name([[maybe_unused]] ScriptValue& result, [[maybe_unused]] CInstance* self,                     \
              [[maybe_unused]] CInstance* other, [[maybe_unused]] int argc,                               \
              [[maybe_unused]] ScriptValue* args)

namespace {

void Real(ScriptValue& result, double v) { result = Value_MakeReal(v); }
// Null when the index names no path. Most path handlers rely on this one lookup as their existence
// check.
CPath* PathArg(ScriptValue* args) { return Path_Data(Arg_GetInt32(args, 0)); }
CTimeLine* TimeLineArg(ScriptValue* args) { return TimeLine_Data(Arg_GetInt32(args, 0)); }

// ---- Paths -------------------------------------------------------------------------------------------

TABLE_BUILTIN(F_PathExists) { Real(result, Path_Exists(Arg_GetInt32(args, 0)) ? 1 : 0); }
// No check is made here; the index goes to Path_GetName as given.
TABLE_BUILTIN(F_PathGetName) { Value_SetString(&result, Path_GetName(Arg_GetInt32(args, 0))); }

// Field is a plain function, not a member pointer, so getters with different return types fit one
// template.
template <double (*Field)(const CPath&)>
TABLE_BUILTIN(F_PathGet)
{
    const CPath* p = PathArg(args);
    // A missing path gives -1 for every getter built on this template.
    Real(result, p ? Field(*p) : -1);
}
// This and the next three functions adapt path getters to the signature F_PathGet expects,
// converting each value to double.
double Length(const CPath& p) { return p.Length(); }
double Kind(const CPath& p) { return p.Kind(); }
double Precision(const CPath& p) { return p.Precision(); }
double Number(const CPath& p) { return p.PointCount(); }

TABLE_BUILTIN(F_PathGetClosed)
{
    const CPath* p = PathArg(args);
    // A yes-or-no answer, so a missing path gives 0 and not the -1 of the numeric getters.
    Real(result, p && p->Closed() ? 1 : 0);
}

TABLE_BUILTIN(F_PathGetTime)
{
    const CPath* p = PathArg(args);
    // Scales the path's Time() by argument 1: a Time() of 2.5 and an argument of 30 give 75.
    Real(result, p ? Arg_GetReal(args, 1) * p->Time() : -1);
}

// Point n of the control points (a zero point for a bad n).
template <int Which>
TABLE_BUILTIN(F_PathGetPoint)
{
    const CPath* p = PathArg(args);
    if (!p) return Real(result, -1);
    PathPoint point = p->GetPoint(Arg_GetInt32(args, 1));
    // Which is fixed per table row: 0 reads x, 1 reads y and any other value reads speed.
    Real(result, Which == 0 ? point.x : Which == 1 ? point.y : point.speed);
}

// A position 0..1 along the computed path.
template <int Which>
TABLE_BUILTIN(F_PathGetAt)
{
    const CPath* p = PathArg(args);
    if (!p) return Real(result, -1);
    // Reads the computed path, whereas the handler above reads the stored control points. The
    // position is narrowed to float for the call.
    PathPoint point = p->PositionAt(float(Arg_GetReal(args, 1)));
    Real(result, Which == 0 ? point.x : Which == 1 ? point.y : point.speed);
}

TABLE_BUILTIN(F_PathSetKind)
{
    if (CPath* p = PathArg(args)) {
        int32_t kind = Arg_GetInt32(args, 1);
        // Only kinds 0 and 1 reach the path; any other number, such as 2, is stored as 0.
        p->SetKind(kind == 1 ? 1 : 0);
    }
}

TABLE_BUILTIN(F_PathSetClosed)
{
    if (CPath* p = PathArg(args)) p->SetClosed(Arg_GetBool(args, 1));
}

TABLE_BUILTIN(F_PathSetPrecision)
{
    if (CPath* p = PathArg(args)) {
        int32_t precision = Arg_GetInt32(args, 1);
        // Clamped to 0..8, so -3 becomes 0 and 12 becomes 8.
        p->SetPrecision(precision < 0 ? 0 : precision > 8 ? 8 : precision);
    }
}

// Answers with what Path_Add returns for the new path.
TABLE_BUILTIN(F_PathAdd) { Real(result, Path_Add()); }

TABLE_BUILTIN(F_PathDuplicate)
{
    int32_t index = Arg_GetInt32(args, 0);
    // Tested first so that a missing source is reported and Path_Duplicate runs only on an
    // existing path.
    if (!Path_Data(index)) {
        Error_ReportRuntime("Trying to duplicate non-existing path.", false);
        return Real(result, 0);
    }
    Real(result, Path_Duplicate(index));
}

TABLE_BUILTIN(F_PathAssign)
{
    // There is no check beforehand: a false return from Path_Assign is what triggers the error.
    if (!Path_Assign(Arg_GetInt32(args, 0), Arg_GetInt32(args, 1))) Error_ReportRuntime("Error assigning a path.", false);
}

TABLE_BUILTIN(F_PathAppend)
{
    CPath* p = PathArg(args);
    const CPath* source = Path_Data(Arg_GetInt32(args, 1));
    // The destination is tested before the source, so if both are missing only this message
    // appears.
    if (!p) return Error_ReportRuntime("Appending to non-existing path.", false);
    if (!source) return Error_ReportRuntime("Appending a non-existing path.", false);
    p->Append(source);
}

TABLE_BUILTIN(F_PathDelete)
{
    int32_t index = Arg_GetInt32(args, 0);
    if (!Path_Data(index)) {
        Error_ReportRuntime("Trying to delete non-existing path.", false);
        return Real(result, 0);
    }
    // A missing path was reported above; if the deletion itself fails, the script just gets 0
    // without a message.
    Real(result, Path_Delete(index) ? 1 : 0);
}

TABLE_BUILTIN(F_PathAddPoint)
{
    if (CPath* p = PathArg(args)) p->AddPoint(Arg_GetFloat(args, 1), Arg_GetFloat(args, 2), Arg_GetFloat(args, 3));
}

TABLE_BUILTIN(F_PathInsertPoint)
{
    CPath* p = PathArg(args);
    int32_t n = Arg_GetInt32(args, 1);
    // n may equal the point count, which inserts after the last point. With 4 points, 0 to 4 are
    // accepted and 5 is ignored.
    if (p && n >= 0 && n <= p->PointCount())
        p->InsertPoint(n, Arg_GetFloat(args, 2), Arg_GetFloat(args, 3), Arg_GetFloat(args, 4));
}

TABLE_BUILTIN(F_PathChangePoint)
{
    CPath* p = PathArg(args);
    int32_t n = Arg_GetInt32(args, 1);
    // The point must already exist, so the upper bound is strict here: with 4 points only 0 to 3
    // are accepted.
    if (p && n >= 0 && n < p->PointCount())
        p->ChangePoint(n, Arg_GetFloat(args, 2), Arg_GetFloat(args, 3), Arg_GetFloat(args, 4));
}

TABLE_BUILTIN(F_PathDeletePoint)
{
    CPath* p = PathArg(args);
    int32_t n = Arg_GetInt32(args, 1);
    // On an empty path the count is 0, so no n passes and nothing is deleted.
    if (p && n >= 0 && n < p->PointCount()) p->DeletePoint(n);
}

TABLE_BUILTIN(F_PathClearPoints)
{
    // The path itself stays in the table; only its contents are cleared, unlike path_delete.
    if (CPath* p = PathArg(args)) p->Clear();
}
TABLE_BUILTIN(F_PathReverse)
{
    if (CPath* p = PathArg(args)) p->Reverse();
}
TABLE_BUILTIN(F_PathMirror)
{
    if (CPath* p = PathArg(args)) p->Mirror();
}
TABLE_BUILTIN(F_PathFlip)
{
    if (CPath* p = PathArg(args)) p->Flip();
}
TABLE_BUILTIN(F_PathRotate)
{
    // Like the other transforms here, it changes the path in place, so everything that uses this
    // path index sees the new shape.
    if (CPath* p = PathArg(args)) p->Rotate(Arg_GetFloat(args, 1));
}
TABLE_BUILTIN(F_PathRescale)
{
    // Two separate factors, one per axis, are passed on in script order.
    if (CPath* p = PathArg(args)) p->Scale(Arg_GetFloat(args, 1), Arg_GetFloat(args, 2));
}
TABLE_BUILTIN(F_PathShift)
{
    if (CPath* p = PathArg(args)) p->Shift(Arg_GetFloat(args, 1), Arg_GetFloat(args, 2));
}

// ---- Scripts -----------------------------------------------------------------------------------------

TABLE_BUILTIN(F_ScriptExists) { Real(result, Script_Exists(Arg_GetInt32(args, 0)) ? 1 : 0); }
TABLE_BUILTIN(F_ScriptGetName) { Value_SetString(&result, Script_GetName(Arg_GetInt32(args, 0))); }
TABLE_BUILTIN(F_ScriptGetText)
{
    const CScript* s = Script_Data(Arg_GetInt32(args, 0));
    // An index that names no script gives an empty string, since the result is text and -1 would
    // not fit.
    Value_SetString(&result, s ? s->GetText() : "");
}

// ---- Timelines ---------------------------------------------------------------------------------------

TABLE_BUILTIN(F_TimeLineExists) { Real(result, TimeLine_Exists(Arg_GetInt32(args, 0)) ? 1 : 0); }
TABLE_BUILTIN(F_TimeLineGetName) { Value_SetString(&result, TimeLine_GetName(Arg_GetInt32(args, 0))); }
TABLE_BUILTIN(F_TimeLineAdd) { Real(result, TimeLine_Add()); }

TABLE_BUILTIN(F_TimeLineDelete)
{
    int32_t index = Arg_GetInt32(args, 0);
    // The same pattern as path deletion: report a missing index and answer 0, otherwise answer
    // whether the deletion worked.
    if (!TimeLine_Data(index)) {
        Error_ReportRuntime("Trying to delete non-existing timeline.", false);
        return Real(result, 0);
    }
    Real(result, TimeLine_Delete(index) ? 1 : 0);
}

TABLE_BUILTIN(F_TimeLineMomentClear)
{
    CTimeLine* t = TimeLineArg(args);
    int32_t step = Arg_GetInt32(args, 1);
    // step is the time of a moment, not its place in the list. FindMoment must find it first, so
    // clearing a step without a moment does nothing.
    if (t && t->FindMoment(step) >= 0) t->ClearMoment(step);
}

TABLE_BUILTIN(F_TimeLineClear)
{
    // Empties the timeline but keeps its index valid.
    if (CTimeLine* t = TimeLineArg(args)) t->Clear();
}

TABLE_BUILTIN(F_TimeLineSize)
{
    const CTimeLine* t = TimeLineArg(args);
    Real(result, t ? t->GetMomentCount() : -1);
}

TABLE_BUILTIN(F_TimeLineMaxMoment)
{
    const CTimeLine* t = TimeLineArg(args);
    // A missing timeline gives -1, while an existing one without moments gives 0 below.
    if (!t) return Real(result, -1);
    int32_t count = t->GetMomentCount();
    // Takes the time of the last entry as the largest, which relies on moments being kept in
    // ascending time order. The count test keeps an empty timeline from asking for entry -1.
    Real(result, count > 0 ? t->GetMomentTime(count - 1) : 0);
}

// Only prints a notice: no timeline is changed and the result is not written.
TABLE_BUILTIN(F_TimeLineMomentAdd) { Console_Output("timeline_moment_add :: deprecated function\n"); }

TABLE_BUILTIN(F_TimeLineMomentAddScript)
{
    // The moment and the script index are passed on as given; only the timeline is checked here.
    if (CTimeLine* t = TimeLineArg(args)) t->AddMomentScript(Arg_GetInt32(args, 1), Arg_GetInt32(args, 2));
}

// The argument count in each row must match what its handler reads, because the handlers index
// args without looking at argc.
const BuiltinRegistration kFunctions[] = {
    {"path_exists", F_PathExists, 1, 0},
    {"path_name", F_PathGetName, 1, 0},
    {"path_get_name", F_PathGetName, 1, 0},
    {"path_get_length", F_PathGet<Length>, 1, 0},
    {"path_get_time", F_PathGetTime, 2, 0},
    {"path_get_kind", F_PathGet<Kind>, 1, 0},
    {"path_get_closed", F_PathGetClosed, 1, 0},
    {"path_get_precision", F_PathGet<Precision>, 1, 0},
    {"path_get_number", F_PathGet<Number>, 1, 0},
    {"path_get_point_x", F_PathGetPoint<0>, 2, 0},
    {"path_get_point_y", F_PathGetPoint<1>, 2, 0},
    {"path_get_point_speed", F_PathGetPoint<2>, 2, 0},
    {"path_get_x", F_PathGetAt<0>, 2, 0},
    {"path_get_y", F_PathGetAt<1>, 2, 0},
    {"path_get_speed", F_PathGetAt<2>, 2, 0},
    {"path_set_kind", F_PathSetKind, 2, 1},
    {"path_set_closed", F_PathSetClosed, 2, 1},
    {"path_set_precision", F_PathSetPrecision, 2, 1},
    {"path_add", F_PathAdd, 0, 1},
    {"path_duplicate", F_PathDuplicate, 1, 1},
    {"path_assign", F_PathAssign, 2, 1},
    {"path_append", F_PathAppend, 2, 1},
    {"path_delete", F_PathDelete, 1, 1},
    {"path_add_point", F_PathAddPoint, 4, 1},
    {"path_insert_point", F_PathInsertPoint, 5, 1},
    {"path_change_point", F_PathChangePoint, 5, 1},
    {"path_delete_point", F_PathDeletePoint, 2, 1},
    {"path_clear_points", F_PathClearPoints, 1, 1},
    {"path_reverse", F_PathReverse, 1, 1},
    {"path_mirror", F_PathMirror, 1, 1},
    {"path_flip", F_PathFlip, 1, 1},
    {"path_rotate", F_PathRotate, 2, 1},
    {"path_rescale", F_PathRescale, 3, 1},
    {"path_shift", F_PathShift, 3, 1},
    {"script_exists", F_ScriptExists, 1, 0},
    {"script_name", F_ScriptGetName, 1, 0},
    {"script_get_name", F_ScriptGetName, 1, 0},
    {"script_get_text", F_ScriptGetText, 1, 0},
    {"timeline_exists", F_TimeLineExists, 1, 0},
    {"timeline_name", F_TimeLineGetName, 1, 0},
    {"timeline_get_name", F_TimeLineGetName, 1, 0},
    {"timeline_add", F_TimeLineAdd, 0, 1},
    {"timeline_delete", F_TimeLineDelete, 1, 1},
    {"timeline_moment_clear", F_TimeLineMomentClear, 2, 1},
    {"timeline_clear", F_TimeLineClear, 1, 1},
    {"timeline_size", F_TimeLineSize, 1, 1},
    {"timeline_max_moment", F_TimeLineMaxMoment, 1, 1},
    {"timeline_moment_add", F_TimeLineMomentAdd, 3, 1},
    {"timeline_moment_add_script", F_TimeLineMomentAddScript, 3, 1},
};

} // namespace

void InitResourceTableFunctions()
{
    Code_Function_AddTable(kFunctions);
    // script_execute is set up by its own function, called from here so that one call registers
    // the whole group.
    InitScriptExecuteFunction();
}
