// The data-structure built-ins (game code's ds_* functions) and their registration.
#pragma once
#include "runner/core/BuiltinRegistry.h"

// Declares the script-callable functions of the data structures, all through one macro, so that
// they share a single signature. The macro stops before the semicolon or body and so serves the
// definitions as well. A built-in reads its arguments from args, with their number in argc, and
// hands its answer back through result; the attributes quiet the warnings for parameters a body
// does not use.
#define DS_BUILTIN(name)                                                                                              \
    void name([[maybe_unused]] ScriptValue& result, [[maybe_unused]] CInstance* self,                                  \
              [[maybe_unused]] CInstance* other, [[maybe_unused]] int argc, [[maybe_unused]] ScriptValue* args)

// General.
DS_BUILTIN(F_DsSetPrecision);
DS_BUILTIN(F_DsExists);

// Lists.
DS_BUILTIN(F_DsListCreate);
DS_BUILTIN(F_DsListDestroy);
DS_BUILTIN(F_DsListClear);
DS_BUILTIN(F_DsListCopy);
DS_BUILTIN(F_DsListSize);
DS_BUILTIN(F_DsListEmpty);
DS_BUILTIN(F_DsListAdd);
DS_BUILTIN(F_DsListInsert);
DS_BUILTIN(F_DsListReplace);
DS_BUILTIN(F_DsListDelete);
DS_BUILTIN(F_DsListFindIndex);
DS_BUILTIN(F_DsListFindValue);
DS_BUILTIN(F_DsListMarkAsList);
DS_BUILTIN(F_DsListMarkAsMap);
DS_BUILTIN(F_DsListSort);
DS_BUILTIN(F_DsListShuffle);
DS_BUILTIN(F_DsListWrite);
DS_BUILTIN(F_DsListRead);
DS_BUILTIN(F_DsListSet);
DS_BUILTIN(F_DsListSetPost);
DS_BUILTIN(F_DsListSetPre);

// Maps.
DS_BUILTIN(F_DsMapCreate);
DS_BUILTIN(F_DsMapDestroy);
DS_BUILTIN(F_DsMapClear);
DS_BUILTIN(F_DsMapCopy);
DS_BUILTIN(F_DsMapSize);
DS_BUILTIN(F_DsMapEmpty);
DS_BUILTIN(F_DsMapAdd);
DS_BUILTIN(F_DsMapSet);
DS_BUILTIN(F_DsMapSetPre);
DS_BUILTIN(F_DsMapSetPost);
DS_BUILTIN(F_DsMapAddList);
DS_BUILTIN(F_DsMapAddMap);
DS_BUILTIN(F_DsMapReplace);
DS_BUILTIN(F_DsMapReplaceList);
DS_BUILTIN(F_DsMapReplaceMap);
DS_BUILTIN(F_DsMapDelete);
DS_BUILTIN(F_DsMapExists);
DS_BUILTIN(F_DsMapFindValue);
DS_BUILTIN(F_DsMapFindPrevious);
DS_BUILTIN(F_DsMapFindNext);
DS_BUILTIN(F_DsMapFindFirst);
DS_BUILTIN(F_DsMapFindLast);
DS_BUILTIN(F_DsMapWrite);
DS_BUILTIN(F_DsMapRead);
// Secure map files: formats/SecureMap.h, beside the JSON form they carry.

// Grids.
DS_BUILTIN(F_DsGridCreate);
DS_BUILTIN(F_DsGridDestroy);
// Takes the destination first, then the source; both must exist.
DS_BUILTIN(F_DsGridCopy);
// Refuses a width or height of 0 or less with a runtime error and leaves the grid as it was.
DS_BUILTIN(F_DsGridResize);
// Width and height answer 0 when the grid is missing.
DS_BUILTIN(F_DsGridWidth);
DS_BUILTIN(F_DsGridHeight);
// Fills the grid with the value given as the second argument.
DS_BUILTIN(F_DsGridClear);
DS_BUILTIN(F_DsGridSet);
// Stores the value and answers the new one; the Post form below answers the one it replaced. With
// 3 in the cell and 7 given, Pre answers 7 and Post 3.
DS_BUILTIN(F_DsGridSetPre);
DS_BUILTIN(F_DsGridSetPost);
DS_BUILTIN(F_DsGridGet);
// The fast pair skips the error reports, not the bounds check: a bad handle or cell does nothing.
DS_BUILTIN(F_DsGridSetFast);
DS_BUILTIN(F_DsGridGetFast);
DS_BUILTIN(F_DsGridAdd);
DS_BUILTIN(F_DsGridMultiply);
// The region forms take the grid, four integers for the region, then the value.
DS_BUILTIN(F_DsGridSetRegion);
DS_BUILTIN(F_DsGridAddRegion);
DS_BUILTIN(F_DsGridMultiplyRegion);
// The disk forms take three reals after the grid, then the value, so the disk need not lie on
// whole cells.
DS_BUILTIN(F_DsGridSetDisk);
DS_BUILTIN(F_DsGridAddDisk);
DS_BUILTIN(F_DsGridMultiplyDisk);
// These take the destination grid, the source grid and six integers, and combine cells with cells
// instead of with one value.
DS_BUILTIN(F_DsGridSetGridRegion);
DS_BUILTIN(F_DsGridAddGridRegion);
DS_BUILTIN(F_DsGridMultiplyGridRegion);
// The queries take the same region or disk arguments as the setters, without the value.
DS_BUILTIN(F_DsGridGetSum);
DS_BUILTIN(F_DsGridGetMax);
DS_BUILTIN(F_DsGridGetMin);
DS_BUILTIN(F_DsGridGetMean);
DS_BUILTIN(F_DsGridGetDiskSum);
DS_BUILTIN(F_DsGridGetDiskMax);
DS_BUILTIN(F_DsGridGetDiskMin);
DS_BUILTIN(F_DsGridGetDiskMean);
// The searches take the value sought last, after the region or the disk.
DS_BUILTIN(F_DsGridValueExists);
DS_BUILTIN(F_DsGridValueX);
DS_BUILTIN(F_DsGridValueY);
DS_BUILTIN(F_DsGridValueDiskExists);
DS_BUILTIN(F_DsGridValueDiskX);
DS_BUILTIN(F_DsGridValueDiskY);
DS_BUILTIN(F_DsGridShuffle);
// The third argument is a truth value that picks the direction of the sort.
DS_BUILTIN(F_DsGridSort);
DS_BUILTIN(F_DsGridWrite);
// An undefined text leaves the grid unchanged. The legacy flag counts only when exactly three
// arguments are passed.
DS_BUILTIN(F_DsGridRead);

// Stacks.
DS_BUILTIN(F_DsStackCreate);
DS_BUILTIN(F_DsStackDestroy);
DS_BUILTIN(F_DsStackClear);
DS_BUILTIN(F_DsStackCopy);
DS_BUILTIN(F_DsStackSize);
DS_BUILTIN(F_DsStackEmpty);
DS_BUILTIN(F_DsStackPush);
DS_BUILTIN(F_DsStackPop);
DS_BUILTIN(F_DsStackTop);
DS_BUILTIN(F_DsStackWrite);
DS_BUILTIN(F_DsStackRead);

// Queues.
DS_BUILTIN(F_DsQueueCreate);
DS_BUILTIN(F_DsQueueDestroy);
DS_BUILTIN(F_DsQueueClear);
DS_BUILTIN(F_DsQueueCopy);
DS_BUILTIN(F_DsQueueSize);
DS_BUILTIN(F_DsQueueEmpty);
DS_BUILTIN(F_DsQueueEnqueue);
DS_BUILTIN(F_DsQueueDequeue);
DS_BUILTIN(F_DsQueueHead);
DS_BUILTIN(F_DsQueueTail);
DS_BUILTIN(F_DsQueueWrite);
DS_BUILTIN(F_DsQueueRead);

// Priority queues.
DS_BUILTIN(F_DsPriorityCreate);
DS_BUILTIN(F_DsPriorityDestroy);
DS_BUILTIN(F_DsPriorityClear);
DS_BUILTIN(F_DsPriorityCopy);
DS_BUILTIN(F_DsPrioritySize);
DS_BUILTIN(F_DsPriorityEmpty);
DS_BUILTIN(F_DsPriorityAdd);
DS_BUILTIN(F_DsPriorityChangePriority);
DS_BUILTIN(F_DsPriorityFindPriority);
DS_BUILTIN(F_DsPriorityDeleteValue);
DS_BUILTIN(F_DsPriorityDeleteMin);
DS_BUILTIN(F_DsPriorityFindMin);
DS_BUILTIN(F_DsPriorityDeleteMax);
DS_BUILTIN(F_DsPriorityFindMax);
DS_BUILTIN(F_DsPriorityWrite);
DS_BUILTIN(F_DsPriorityRead);

// The data-structure family in two tables: the settings, stacks, queues, lists and maps, then the priority
// queues and grids; the secure map built-ins (formats/SecureMap.h) come between them.
void DS_RegisterBuiltins();
// Kept apart from the first table so that the secure map built-ins can be registered between the
// two.
void DS_RegisterLaterBuiltins();
// True installs the validating ds_grid_set / ds_grid_get, false the non-validating pair.
void DS_SelectGridAccessors(bool validating);
