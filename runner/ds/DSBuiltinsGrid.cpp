// Grid built-ins (ds_grid_*), with the validating and the non-validating cell accessors.
#include "runner/core/ErrorReport.h"
#include "runner/ds/DSBuiltinSupport.h"
#include "runner/ds/DSBuiltins.h"
#include "runner/ds/DSGrid.h"
#include "runner/ds/DSState.h"

namespace {
// Turns the script arguments of the grid functions into calls on CDS_Grid. Each function looks its
// handle up in g_DS.handles.grids, reports a missing grid unless it is one of the fast accessors,
// and passes the rest of its arguments on by position. The families that differ only in operation
// or query share one helper, which takes an operation code or a pointer to the member function. On
// a failed lookup the result stays as the caller set it, except where a function first writes a
// default.
CDS_Grid* FetchGrid(const ScriptValue* args, int i = 0) { return DS_FetchChecked(g_DS.handles.grids, args, i); }

// The cell of a validating accessor, or none after the out-of-bounds line (which says "writing" for reads too).
ScriptValue* CheckedCell(const ScriptValue* args)
{
    int32_t index = Arg_GetInt32(args, 0), x = Arg_GetInt32(args, 1), y = Arg_GetInt32(args, 2);
    CDS_Grid* grid = g_DS.handles.grids.Get(index);
    if (!grid) {
        DS_ReportMissing();
        return nullptr;
    }
    // Has to come before Cell, which is asked only for coordinates inside the grid.
    if (!grid->Inside(x, y)) {
        DS_GridOutOfBounds(index, x, y, grid);
        return nullptr;
    }
    // This is the grid's own cell, not a copy: a write through it changes the grid. The callers
    // use it at once and do not keep it.
    return grid->Cell(x, y);
}

// The non-validating accessors still never reach outside a grid: a bad grid or cell does nothing.
ScriptValue* QuietCell(const ScriptValue* args)
{
    // No report is made here, which is the whole difference from CheckedCell; the result is null
    // in the same cases.
    CDS_Grid* grid = g_DS.handles.grids.Get(Arg_GetInt32(args, 0));
    int32_t x = Arg_GetInt32(args, 1), y = Arg_GetInt32(args, 2);
    return (grid && grid->Inside(x, y)) ? grid->Cell(x, y) : nullptr;
}

// The handle's number goes along with the operation, as CombineAt takes it besides the cell and
// the value.
void CombineOne(const ScriptValue* args, int32_t op)
{
    int32_t index = Arg_GetInt32(args, 0);
    if (CDS_Grid* grid = FetchGrid(args))
        grid->CombineAt(index, op, Arg_GetInt32(args, 1), Arg_GetInt32(args, 2), &args[3]);
}

// Arguments 1 to 4 are the region and 5 is the value, passed by address so that it keeps its kind.
void CombineRegion(const ScriptValue* args, int32_t op)
{
    if (CDS_Grid* grid = FetchGrid(args))
        grid->CombineRegion(op, Arg_GetInt32(args, 1), Arg_GetInt32(args, 2), Arg_GetInt32(args, 3),
                            Arg_GetInt32(args, 4), &args[5]);
}

// The disk is fetched as reals, so fractions reach the grid uncut. It takes one number fewer than
// a region, which puts the value at argument 4.
void CombineDisk(const ScriptValue* args, int32_t op)
{
    if (CDS_Grid* grid = FetchGrid(args))
        grid->CombineDisk(op, Arg_GetReal(args, 1), Arg_GetReal(args, 2), Arg_GetReal(args, 3), &args[4]);
}

void ApplyGridRegion(const ScriptValue* args, int32_t op)
{
    CDS_Grid* to = g_DS.handles.grids.Get(Arg_GetInt32(args, 0));
    CDS_Grid* from = g_DS.handles.grids.Get(Arg_GetInt32(args, 1));
    // One report covers both handles, so two missing grids still give a single error.
    if (!to || !from) {
        DS_ReportMissing();
        return;
    }
    to->ApplyRegion(op, from, Arg_GetInt32(args, 2), Arg_GetInt32(args, 3), Arg_GetInt32(args, 4),
                    Arg_GetInt32(args, 5), Arg_GetInt32(args, 6), Arg_GetInt32(args, 7));
}

using RegionQuery = void (CDS_Grid::*)(ScriptValue*, int32_t, int32_t, int32_t, int32_t) const;
using DiskQuery = void (CDS_Grid::*)(ScriptValue*, double, double, double) const;
using RegionSearch = void (CDS_Grid::*)(ScriptValue*, int32_t, int32_t, int32_t, int32_t, const ScriptValue*) const;
using DiskSearch = void (CDS_Grid::*)(ScriptValue*, double, double, double, const ScriptValue*) const;

// The member pointer picks the query, so the lookup and the order of the arguments are written
// once for all the region queries. A new query only needs the RegionQuery signature.
void QueryRegion(ScriptValue& result, const ScriptValue* args, RegionQuery query)
{
    if (CDS_Grid* grid = FetchGrid(args))
        (grid->*query)(&result, Arg_GetInt32(args, 1), Arg_GetInt32(args, 2), Arg_GetInt32(args, 3),
                       Arg_GetInt32(args, 4));
}

void QueryDisk(ScriptValue& result, const ScriptValue* args, DiskQuery query)
{
    if (CDS_Grid* grid = FetchGrid(args))
        (grid->*query)(&result, Arg_GetReal(args, 1), Arg_GetReal(args, 2), Arg_GetReal(args, 3));
}

// As QueryRegion, with the value sought at argument 5 behind the region.
void SearchRegion(ScriptValue& result, const ScriptValue* args, RegionSearch search)
{
    if (CDS_Grid* grid = FetchGrid(args))
        (grid->*search)(&result, Arg_GetInt32(args, 1), Arg_GetInt32(args, 2), Arg_GetInt32(args, 3),
                        Arg_GetInt32(args, 4), &args[5]);
}

// The disk's three numbers leave the value sought at argument 4, not 5.
void SearchDisk(ScriptValue& result, const ScriptValue* args, DiskSearch search)
{
    if (CDS_Grid* grid = FetchGrid(args))
        (grid->*search)(&result, Arg_GetReal(args, 1), Arg_GetReal(args, 2), Arg_GetReal(args, 3), &args[4]);
}
} // namespace

// The answer is the new grid's slot number, the handle that the other functions take as argument
// 0.
DS_BUILTIN(F_DsGridCreate) { DS_ResultReal(result, DS_AllocGridSlot(Arg_GetInt32(args, 0), Arg_GetInt32(args, 1))); }

DS_BUILTIN(F_DsGridDestroy)
{
    int32_t index = Arg_GetInt32(args, 0);
    // Looked up first so that DS_FreeGrid is given only the number of a grid that exists.
    if (!g_DS.handles.grids.Get(index)) {
        DS_ReportMissing();
        return;
    }
    DS_FreeGrid(index);
}

DS_BUILTIN(F_DsGridCopy)
{
    // Argument 0 is the grid written to and argument 1 the one read from.
    CDS_Grid* to = g_DS.handles.grids.Get(Arg_GetInt32(args, 0));
    CDS_Grid* from = g_DS.handles.grids.Get(Arg_GetInt32(args, 1));
    if (!to || !from) {
        DS_ReportMissing();
        return;
    }
    to->Copy(from);
}

DS_BUILTIN(F_DsGridResize)
{
    CDS_Grid* grid = FetchGrid(args);
    if (!grid) return;
    int32_t width = Arg_GetInt32(args, 1), height = Arg_GetInt32(args, 2);
    // Tested before Resize, so a refused size such as 0 by 5 costs the grid none of its contents.
    if (width <= 0 || height <= 0) {
        Error_ReportRuntime("Error: Can not resize a grid with a dimension of <=0\n", true);
        return;
    }
    grid->Resize(width, height);
}

DS_BUILTIN(F_DsGridWidth)
{
    // Written before the lookup, so a missing grid answers 0 and not whatever the result held.
    DS_ResultReal(result, 0);
    if (CDS_Grid* grid = FetchGrid(args)) DS_ResultReal(result, grid->Width());
}

DS_BUILTIN(F_DsGridHeight)
{
    DS_ResultReal(result, 0);
    if (CDS_Grid* grid = FetchGrid(args)) DS_ResultReal(result, grid->Height());
}

DS_BUILTIN(F_DsGridClear)
{
    if (CDS_Grid* grid = FetchGrid(args)) grid->Clear(&args[1]);
}

DS_BUILTIN(F_DsGridSet)
{
    // A null cell has already been reported by CheckedCell, so there is nothing more to do.
    if (ScriptValue* cell = CheckedCell(args)) Value_Assign(cell, &args[3]);
}

DS_BUILTIN(F_DsGridSetPre)
{
    ScriptValue* cell = CheckedCell(args);
    if (!cell) return;
    Value_Assign(cell, &args[3]);
    // Answers the value given; on a bad grid or cell the early return above leaves the result
    // alone.
    DS_ResultCopy(result, &args[3]);
}

DS_BUILTIN(F_DsGridSetPost)
{
    ScriptValue* cell = CheckedCell(args);
    if (!cell) return;
    // The old value must be copied out before the assignment replaces it: with 3 in the cell and 7
    // given, the result is 3 and the cell becomes 7. The other order would answer 7.
    DS_ResultCopy(result, cell);
    Value_Assign(cell, &args[3]);
}

DS_BUILTIN(F_DsGridGet)
{
    // The script gets a copy, so changing the result does not touch the grid.
    if (ScriptValue* cell = CheckedCell(args)) DS_ResultCopy(result, cell);
}

DS_BUILTIN(F_DsGridSetFast)
{
    // A write outside the grid is dropped without a word, where F_DsGridSet would report it.
    if (ScriptValue* cell = QuietCell(args)) Value_Assign(cell, &args[3]);
}

DS_BUILTIN(F_DsGridGetFast)
{
    if (ScriptValue* cell = QuietCell(args)) DS_ResultCopy(result, cell);
}

// The single-cell forms have no DS_GRID_SET among them, since F_DsGridSet assigns the cell
// directly.
DS_BUILTIN(F_DsGridAdd) { CombineOne(args, DS_GRID_ADD); }
DS_BUILTIN(F_DsGridMultiply) { CombineOne(args, DS_GRID_MULTIPLY); }
DS_BUILTIN(F_DsGridSetRegion) { CombineRegion(args, DS_GRID_SET); }
DS_BUILTIN(F_DsGridAddRegion) { CombineRegion(args, DS_GRID_ADD); }
DS_BUILTIN(F_DsGridMultiplyRegion) { CombineRegion(args, DS_GRID_MULTIPLY); }
DS_BUILTIN(F_DsGridSetDisk) { CombineDisk(args, DS_GRID_SET); }
DS_BUILTIN(F_DsGridAddDisk) { CombineDisk(args, DS_GRID_ADD); }
DS_BUILTIN(F_DsGridMultiplyDisk) { CombineDisk(args, DS_GRID_MULTIPLY); }
// Here the values come from a second grid, so these go through ApplyGridRegion and not
// CombineRegion.
DS_BUILTIN(F_DsGridSetGridRegion) { ApplyGridRegion(args, DS_GRID_SET); }
DS_BUILTIN(F_DsGridAddGridRegion) { ApplyGridRegion(args, DS_GRID_ADD); }
DS_BUILTIN(F_DsGridMultiplyGridRegion) { ApplyGridRegion(args, DS_GRID_MULTIPLY); }

// Region queries first, then disk queries; each pairs a member function with the helper that
// fetches its kind of arguments, and a mismatch does not compile.
DS_BUILTIN(F_DsGridGetSum) { QueryRegion(result, args, &CDS_Grid::GetSum); }
DS_BUILTIN(F_DsGridGetMax) { QueryRegion(result, args, &CDS_Grid::GetMax); }
DS_BUILTIN(F_DsGridGetMin) { QueryRegion(result, args, &CDS_Grid::GetMin); }
DS_BUILTIN(F_DsGridGetMean) { QueryRegion(result, args, &CDS_Grid::GetMean); }
DS_BUILTIN(F_DsGridGetDiskSum) { QueryDisk(result, args, &CDS_Grid::GetDiskSum); }
DS_BUILTIN(F_DsGridGetDiskMax) { QueryDisk(result, args, &CDS_Grid::GetDiskMax); }
DS_BUILTIN(F_DsGridGetDiskMin) { QueryDisk(result, args, &CDS_Grid::GetDiskMin); }
DS_BUILTIN(F_DsGridGetDiskMean) { QueryDisk(result, args, &CDS_Grid::GetDiskMean); }
// The three searches differ only in what they answer about a match: that there is one, its x or
// its y.
DS_BUILTIN(F_DsGridValueExists) { SearchRegion(result, args, &CDS_Grid::ValueExists); }
DS_BUILTIN(F_DsGridValueX) { SearchRegion(result, args, &CDS_Grid::ValueX); }
DS_BUILTIN(F_DsGridValueY) { SearchRegion(result, args, &CDS_Grid::ValueY); }
DS_BUILTIN(F_DsGridValueDiskExists) { SearchDisk(result, args, &CDS_Grid::ValueDiskExists); }
DS_BUILTIN(F_DsGridValueDiskX) { SearchDisk(result, args, &CDS_Grid::ValueDiskX); }
DS_BUILTIN(F_DsGridValueDiskY) { SearchDisk(result, args, &CDS_Grid::ValueDiskY); }

DS_BUILTIN(F_DsGridShuffle)
{
    if (CDS_Grid* grid = FetchGrid(args)) grid->Shuffle();
}

DS_BUILTIN(F_DsGridSort)
{
    // The truth value becomes a sign, 1 for true and -1 for false, which is the form Sort takes.
    if (CDS_Grid* grid = FetchGrid(args)) grid->Sort(Arg_GetInt32(args, 1), Arg_GetBool(args, 2) ? 1 : -1);
}

DS_BUILTIN(F_DsGridWrite)
{
    // The text is handed over through c_str(), so the string Write returns need only last for this
    // statement.
    if (CDS_Grid* grid = FetchGrid(args)) DS_ResultText(result, grid->Write());
}

DS_BUILTIN(F_DsGridRead)
{
    CDS_Grid* grid = FetchGrid(args);
    if (!grid) return;
    // Null for an undefined argument, in which case Read is not called and the grid keeps its
    // contents.
    const char* text = DS_ReadText(args);
    // With two arguments this is false without looking at args[2]; with three, 1 gives true and 0
    // or -1 false.
    bool legacy = DS_LegacyFlag(argc, args);
    if (text) grid->Read(text, legacy);
}
