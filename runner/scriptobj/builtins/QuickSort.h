// The sort beneath Array.prototype.sort: an in-place quicksort of 16-byte values with the middle item as
// pivot, and the reading of a comparison result.
#pragma once
#include <cstdint>

struct ScriptValue;

// Comparison results: negative, zero or positive, or one of the two codes that end the sort.
constexpr int JS_SORT_EXCEPTION = -4;      // an exception is pending
constexpr int JS_SORT_CANNOT_COMPARE = -5; // the comparison cannot be made

using JS_SortCompare = int (*)(void* context, const ScriptValue* x, const ScriptValue* y);

// Sorts items first..last (inclusive) in place, swapping whole values (no reference counts move). A
// comparison answering -4 or -5 ends the sort with that code; otherwise 0. The larger side of each
// partition is sorted in a loop, so the depth of the recursion stays logarithmic.
int JS_QuickSort(ScriptValue* items, int64_t first, int64_t last, void* context, JS_SortCompare compare);

// A comparison function's numeric answer as a comparison result: truncated toward zero to a 32-bit
// integer, only its sign kept (so 0.5 compares as equal; NaN too).
int JS_SortSignOfResult(double result);
